/*
 * Builds the promotion popup from a prefab named in the settings resource and passes tapped apps
 * on to a callback the game registers. Showing and opening each look the settings up again through
 * Resources, while the counters, opened ids and callback sit in one static state.
 */
#include "engine/services/CrossPromotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

struct State {
  std::function<void(const std::string&)> open;
  int shown = 0;
  std::vector<std::string> opened;
};
State& S() {
  static State s;
  return s;
}

}  // namespace

std::shared_ptr<CrossPromoSettingsData> CrossPromotion::Settings() {
  return Resources::Load<CrossPromoSettingsData>(kSettingsPath);
}

void CrossPromotion::Show() {
  // Counted before the checks, so attempts that end up showing nothing are included.
  ++S().shown;
  auto settings = Settings();
  if (!settings || settings->apps.empty()) {
    Debug::LogWarning("[CrossPromotion] Show(): no apps in '" + std::string(kSettingsPath) + "'");
    return;
  }
  auto prefab = Resources::Load<Prefab>(settings->popupPrefab);
  if (!prefab) {
    Debug::LogError("[CrossPromotion] Show(): no popup prefab at '" + settings->popupPrefab + "'");
    return;
  }
  Instantiate(prefab);
}

// Accepts 1 to 150 ASCII letters, digits, dots and underscores, with no dot at either end.
// Characters such as '/', '?' or '&' that could alter a link are therefore refused.
bool CrossPromotion::IsPlainAppId(const std::string& id) {
  if (id.empty() || id.size() > 150 || id.front() == '.' || id.back() == '.') return false;
  for (char c : id) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

void CrossPromotion::OpenApp(const std::string& appId) {
  auto settings = Settings();
  bool known = false;
  if (settings) {
    for (const auto& app : settings->apps) known = known || app.appId == appId;
  }
  // Both tests are needed: an id listed in the settings is still refused when it is not plain.
  if (!known || !IsPlainAppId(appId)) {
    Debug::LogWarning("[CrossPromotion] OpenApp(): '" + appId + "' is not an app of the settings; nothing opens");
    return;
  }
  // Recorded even when no callback is registered.
  S().opened.push_back(appId);
  if (S().open) S().open(appId);
}

void CrossPromotion::SetOpenAppPage(std::function<void(const std::string&)> open) { S().open = std::move(open); }
int CrossPromotion::TimesShown() { return S().shown; }
const std::vector<std::string>& CrossPromotion::Opened() { return S().opened; }
void CrossPromotion::ResetForTests() { S() = State{}; }

}  // namespace engine

/*
 * Decides from remotely configured version prefixes whether this build may play online and which
 * rooms it can join. Start or a later retry subscribes to fetch reports, initialises the hosted
 * services, signs in if needed and fetches; the report reaches Apply, which sets the masks and the
 * status. Masks and status are static, so the room queries need no instance and the values outlive
 * the component that fetched them.
 */
#include "game/services/VersionChecker.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/services/GameServices.h"
#include "engine/services/RemoteConfig.h"

namespace {

// Searching backwards from position 0 can match only at the very start, so "1.4" fits "1.4.2" but
// not "2.1.4".
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool Reachable() { return engine::Reachability::Current() != engine::NetworkReachability::NotReachable; }

}  // namespace

std::string VersionChecker::CurrentVersion() const { return engine::Application::version(); }

std::string VersionChecker::GetVersionMaskForCreatingRoom() {
  return IsUpdateVersion ? UpdateVersionMask : CurrentVersionMask;
}

bool VersionChecker::IsSuitableVersionForMine(const std::string& version, bool isAndroid) {
  // Android rooms are judged by the same mask this build puts on the rooms it creates; other rooms
  // use the compatible masks, which are empty until a configuration supplies them.
  if (isAndroid) return StartsWith(version, IsUpdateVersion ? UpdateVersionMask : CurrentVersionMask);
  // Another platform's room while its compatible mask has not come: not suitable.
  const auto& mask = IsUpdateVersion ? CompatibleUpdateVersionMask : CompatibleCurrentVersionMask;
  return mask && StartsWith(version, *mask);
}

void VersionChecker::Start() {
  CurrentVersionStatus = VersionStatus::Pending;
  if (!Reachable()) {
    CurrentVersionStatus = VersionStatus::NoInternet;
    return;
  }
  Subscribe();
  SignInThenFetch();
}

void VersionChecker::OnDestroy() {
  // The handler is removed with its component; the zero id lets Subscribe add a new one.
  if (subscription_) engine::RemoteConfig::fetchCompleted().Remove(subscription_);
  subscription_ = 0;
}

void VersionChecker::Subscribe() {
  // One subscription however often the gate retries.
  if (subscription_) return;
  engine::Ref<VersionChecker> self(this);
  subscription_ = engine::RemoteConfig::fetchCompleted().Add([self](engine::RemoteConfig::Status status, const std::string& body) {
    if (self) self->Apply(status == engine::RemoteConfig::Status::Success, body);
  });
}

void VersionChecker::SignInThenFetch() {
  engine::Ref<VersionChecker> self(this);
  // A failed initialisation or sign-in reads as no internet, so the online entry can ask again.
  auto failed = [](const char* step) {
    engine::Debug::LogWarning(std::string("[VersionChecker] ") + step + " failed");
    CurrentVersionStatus = VersionStatus::NoInternet;
  };
  engine::HostedServices::Initialize([self, failed](bool ok) {
    // With the checker gone the chain stops here and the shared status is left as it was.
    if (!self) return;
    if (!ok) return failed("services initialisation");
    auto fetch = [self] {
      if (self) engine::RemoteConfig::FetchConfigs();
    };
    if (engine::HostedServices::IsSignedIn()) return fetch();
    engine::HostedServices::SignInAnonymously([self, failed, fetch](bool signedIn) {
      if (!self) return;
      if (!signedIn) return failed("anonymous sign-in");
      fetch();
    });
  });
}

void VersionChecker::RequestReinitialize() {
  if (!Reachable()) {
    engine::Debug::LogError("Still no Internet!");
    return;
  }
  // Only a NoInternet result may be retried; a pending check or a finished verdict is left alone.
  if (CurrentVersionStatus != VersionStatus::NoInternet) return;
  Subscribe();
  SignInThenFetch();
}

void VersionChecker::Apply(bool success, const std::string& body) {
  if (!success) {
    CurrentVersionStatus = VersionStatus::NotSuitable;
    return;
  }
  // Read every mask first; an answer that does not parse changes no mask.
  std::optional<std::string> masks[4];
  // The order of the keys must match the order in which masks[0] to masks[3] are assigned below.
  const char* keys[4] = {"AndroidVersion", "IOsCompatibleVersionForAndroid", "AndroidUpdateVersion", "IOsUpdateVersion"};
  try {
    nlohmann::json root = nlohmann::json::parse(body);
    // A missing "configs" or "settings" throws here and ends in the catch block as NotSuitable.
    const nlohmann::json& settings = root.at("configs").at("settings");
    if (!settings.is_object()) throw std::runtime_error("settings is not an object");
    for (int i = 0; i < 4; ++i) {
      auto it = settings.find(keys[i]);
      // An absent key leaves its mask at the earlier value.
      if (it == settings.end()) continue;
      // A value that is not a string is taken as its JSON text, so the number 1.5 becomes the mask
      // "1.5".
      masks[i] = it->is_string() ? it->get<std::string>() : it->dump();
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[VersionChecker] unreadable version configuration: ") + e.what());
    CurrentVersionStatus = VersionStatus::NotSuitable;
    return;
  }
  if (masks[0]) CurrentVersionMask = *masks[0];
  if (masks[1]) CompatibleCurrentVersionMask = *masks[1];
  if (masks[2]) UpdateVersionMask = *masks[2];
  if (masks[3]) CompatibleUpdateVersionMask = *masks[3];
  std::string v = CurrentVersion();
  // With masks "1.4" and "1.5", version "1.5.2" is an update build and Suitable, while "1.3.0" is
  // NotSuitable. If both masks match, the update mask wins and room creation uses it.
  IsUpdateVersion = StartsWith(v, UpdateVersionMask);
  CurrentVersionStatus = StartsWith(v, CurrentVersionMask) || IsUpdateVersion ? VersionStatus::Suitable : VersionStatus::NotSuitable;
}

void VersionChecker::ResetForTests() {
  CurrentVersionMask = " ";
  UpdateVersionMask = " ";
  CompatibleCurrentVersionMask.reset();
  CompatibleUpdateVersionMask.reset();
  IsUpdateVersion = false;
  CurrentVersionStatus = VersionStatus::Suitable;
}

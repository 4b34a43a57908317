/*
 * Tracks a daily reward cycle through two stored preferences, the last collected day number and
 * the date of that collection, and drives a popup from them. Whether a day may be collected comes
 * from comparing the stored date with today; the day number is then advanced and both values are
 * saved together. The popup lives under a container that survives scene loads and is shown or
 * hidden as the active scene changes. Settings, container and open view are shared through one
 * static state.
 */
#include "engine/services/DailyRewardCalendar.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/services/LocalClock.h"

namespace engine {
namespace {

struct State {
  DailyRewardCalendar::Settings settings;
  int shown = 0;
  Ref<GameObject> container;
  // Tracks whether the object is still alive, which the raw `view` pointer cannot tell.
  Ref<Component> popup;  // the component behind `view`
  DailyRewardPopupView* view = nullptr;
};
State& S() {
  static State s;
  return s;
}

// Checks the shape only, four digits, two and two joined by dashes. That fixed width lets dates be
// compared as plain strings, as "2024-09-30" sorts before "2024-10-01".
bool ValidDate(const std::string& d) {
  if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (d[i] < '0' || d[i] > '9') return false;
  }
  return true;
}

// The stored date of the last collection; empty when nothing was collected (a damaged value is logged
// and read as none, so the player is not locked out).
std::string LastDate() {
  std::string d = PlayerPrefs::GetString(DailyRewardCalendar::kDateKey);
  if (d.empty() || ValidDate(d)) return d;
  Debug::LogWarning("[DailyRewardCalendar] stored date '" + d + "' is not a date; the next day may be collected");
  return {};
}

bool IsHost(const std::string& scene) {
  const auto& hosts = S().settings.hostScenes;
  // An empty host list means that every scene is a host.
  return hosts.empty() || std::find(hosts.begin(), hosts.end(), scene) != hosts.end();
}

// The open popup shows over host scenes only, waiting hidden elsewhere.
void ShowOverHostScenes(GameObject* container) {
  container->SetActive(IsHost(SceneManager::GetActiveScene().name()));
}

DailyRewardPopupView* OpenView() {
  // Once the popup component is destroyed its reference tests false, and the raw pointer is
  // dropped before anyone can use it.
  if (!S().popup) S().view = nullptr;
  return S().view;
}

}  // namespace

DailyRewardCalendar::Settings DailyRewardCalendar::GetSettings() { return S().settings; }
void DailyRewardCalendar::SetSettings(Settings settings) {
  // At least one day is kept, so the clamp to 0..days has a valid range.
  settings.days = std::max(1, settings.days);
  S().settings = std::move(settings);
}

int DailyRewardCalendar::CurrentDay() {
  const int days = S().settings.days;
  int day = PlayerPrefs::GetInt(kDayKey, 0);
  if (day < 0 || day > days) {
    Debug::LogWarning("[DailyRewardCalendar] stored day " + std::to_string(day) + " is outside 0.." +
                      std::to_string(days) + "; read as " + std::to_string(std::clamp(day, 0, days)));
    // Covers a cycle shortened after days were collected: a stored 12 with 7 days reads as 7. The
    // stored value itself is left alone.
    day = std::clamp(day, 0, days);
  }
  // A finished cycle starts again once the next day has come, when the package is set to.
  if (day == days && S().settings.restartAtEnd && IsTimeExpired()) day = 0;
  return day;
}

bool DailyRewardCalendar::IsTimeExpired() {
  std::string last = LastDate();
  // Strictly later, so setting the clock back to an earlier date does not open another day.
  return last.empty() || LocalClock::Today() > last;
}

int64_t DailyRewardCalendar::SecondsUntilNext() {
  if (IsTimeExpired()) return 0;
  return std::max<int64_t>(0, LocalClock::NextLocalMidnight(LocalClock::Now()) - LocalClock::Now());
}

bool DailyRewardCalendar::CollectDay() {
  if (!IsTimeExpired()) {
    Debug::LogWarning("[DailyRewardCalendar] CollectDay(): today's day is already collected");
    return false;
  }
  // Worked out before the date is written, because the restart in CurrentDay depends on the old
  // date. With 7 days and 7 stored, a restarting cycle gives 0 + 1 = 1, and one that does not
  // restart stays at min(8, 7) = 7.
  const int day = std::min(CurrentDay() + 1, S().settings.days);
  PlayerPrefs::SetInt(kDayKey, day);
  PlayerPrefs::SetString(kDateKey, LocalClock::Today());
  PlayerPrefs::Save();
  // The false says that nothing more can be collected today.
  if (DailyRewardPopupView* view = OpenView()) view->Refresh(day, false);
  return true;
}

void DailyRewardCalendar::Show() {
  ++S().shown;
  // A popup that is still open is refreshed instead of a second copy being built.
  if (DailyRewardPopupView* view = OpenView()) {
    view->Initialize(CurrentDay(), IsTimeExpired());
    return;
  }
  auto prefab = Resources::Load<Prefab>(S().settings.popupPrefab);
  if (!prefab) {
    Debug::LogError("[DailyRewardCalendar] Show(): no popup prefab at '" + S().settings.popupPrefab + "'");
    return;
  }
  GameObject* container = S().container.get();
  if (!container) {
    container = GameObject::Create("DailyRewardCalendar");
    DontDestroyOnLoad(container);
    S().container = container;
    // The listener holds a Ref, not the raw pointer, so it can tell when the container is gone.
    Ref<GameObject> ref = container;
    SceneManager::sceneLoaded().Add(container, [ref](Scene&) {
      if (ref) ShowOverHostScenes(ref.get());
    });
  }
  container->SetActive(true);  // the copy wakes as it is built
  GameObject* root = Instantiate(prefab, container->transform());
  for (Component* c : root->GetComponentsInChildren<Component>(true)) {
    // The view is an interface found by cast among the copy's components; the first match is used.
    if (auto* view = dynamic_cast<DailyRewardPopupView*>(c)) {
      S().popup = c;
      S().view = view;
      view->Initialize(CurrentDay(), IsTimeExpired());
      // Runs after the copy is built and initialised, and hides it again when the active scene is
      // not a host.
      ShowOverHostScenes(container);
      return;
    }
  }
  Debug::LogError("[DailyRewardCalendar] Show(): the popup prefab has no popup view");
  // The copy was built under the container and goes with it, so an unusable popup does not linger.
  Destroy(container);
}

bool DailyRewardCalendar::PopupOpen() { return OpenView() != nullptr; }
int DailyRewardCalendar::TimesShown() { return S().shown; }
void DailyRewardCalendar::ResetForTests() { S() = State{}; }

}  // namespace engine

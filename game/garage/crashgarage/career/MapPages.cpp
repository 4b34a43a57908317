/*
 * Fills the map page from stored progress, pays a one-time quest, opens store pages and loads free
 * maps. MapChoosePage::Start takes the checked star totals from the career functions and derives
 * each label from them, then adds up the coins of the listed maps. OpenMapItem does the same for a
 * single map and, when tapped, clears the trial flags of the session before loading.
 * MapSelectPanel listens for opened windows and brings up its main panel when its own window is
 * the one.
 */
#include "game/garage/crashgarage/career/MapPages.h"

#include <array>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/locale/Localization.h"
#include "engine/media/Device.h"
#include "engine/services/CrossPromotion.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/foundation/userinterfacemanager/core/UserInterfaceManager.h"
#include "game/garage/TopBar.h"
#include "game/garage/crashgarage/CarUnlockButtons.h"
#include "game/garage/crashgarage/career/CareerStars.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/InterstitialTimer.h"
#include "game/services/StoreLinks.h"

namespace {

constexpr int kCrashArenaTrials = GameConstants::NEWFREEMODETrialsCount;
constexpr int kDerbyTrials = GameConstants::DerbyTrialsCount;
// The maps whose coins make up the overall total. Each name is used both in the stored coin key
// and to ask GameData for the map's total, so it must match the name used there.
constexpr std::array<const char*, 3> kCoinMaps{"NEWFREEMODE", "FREEMODE_INDUSTRIAL", "CRASHARENA1"};

std::string Whole(double n) { return engine::text::FormatNumber(n, "0"); }

// Lets the page fill a long list of labels without testing each one; a label that is not set is
// passed over.
void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Percent of the series' stars, truncated.
std::string Percent(int stars, int trials) { return std::to_string(stars * 100 / (trials * 3)) + "%"; }

// A map without a stored count reads as 0 coins.
int CoinsCollected(const std::string& map) {
  return engine::PlayerPrefs::GetInt(GameConstants::Key(GameConstants::TotalCoinsCollectedOnMap, map), 0);
}

}  // namespace

void MapChoosePage::Start() {
  const career::SeriesProgress arena = career::CrashArenaProgress();
  const career::SeriesProgress derby = career::DerbyProgress();
  // Added to fields that begin at 0, so the totals are right only if Start runs once per page.
  CrashArenaTrialsCompleted += arena.completed;
  CrashArenaTrialsStars += arena.stars;
  DerbyTrialsCompleted += derby.completed;
  DerbyTrialsStars += derby.stars;
  PayCrashPointsQuest();

  const int c = kCrashArenaTrials, d = kDerbyTrials;
  Set(MainPageTrialsCompletedMainPageText, Whole(CrashArenaTrialsCompleted + DerbyTrialsCompleted));
  Set(MainPageTrialsTotalMainPageText, "/" + Whole(c + d));
  Set(MainPageCurrentStarsCount, Whole(CrashArenaTrialsStars + DerbyTrialsStars));
  // The highest possible star count, three per trial: 51 and 15 trials give 66 * 3 = 198.
  Set(MainPageTotalStarsCount, "/" + Whole((c + d) * 3));
  Set(CrashArenaSeriesPageTrialsCompletedPercentText, Percent(CrashArenaTrialsStars, c));
  Set(NEWFREEMODESerieCompletedPercentText, Percent(CrashArenaTrialsStars, c));
  Set(CrashArenaSeriesPageCurrentStarsCount, Whole(CrashArenaTrialsStars));
  Set(NEWFREEMODESeriePageCurrentStarsCount, Whole(CrashArenaTrialsStars));
  Set(CrashArenaSeriesPageTotalStarsCount, "/" + Whole(c * 3));
  Set(NEWFREEMODESeriePageTotalStarsCount, "/ " + Whole(c * 3));
  Set(CrashArenaSeriesPageCurrentTrialsCount, Whole(CrashArenaTrialsCompleted));
  Set(CrashArenaSeriesPageTotalTrialsCount, "/" + Whole(c));
  Set(DerbySeriesPageTrialsCompletedPercentText, Percent(DerbyTrialsStars, d));
  Set(DerbySerieCompletedPercentText, Percent(DerbyTrialsStars, d));
  Set(DerbySeriesPageCurrentStarsCount, Whole(DerbyTrialsStars));
  Set(DerbySeriePageCurrentStarsCount, Whole(DerbyTrialsStars));
  Set(DerbySeriesPageTotalStarsCount, "/" + Whole(d * 3));
  Set(DerbySeriePageTotalStarsCount, "/" + Whole(d * 3));
  Set(DerbySeriesPageCurrentTrialsCount, Whole(DerbyTrialsCompleted));
  Set(DerbySeriesPageTotalTrialsCount, "/" + Whole(d));
  // Both sums run over the same list of maps, so the collected and available figures stay
  // comparable.
  int collected = 0, total = 0;
  for (const char* map : kCoinMaps) {
    collected += CoinsCollected(map);
    total += GameData::GetTotalCoinsOnMap(map);
  }
  Set(CrashArenasTotalCollectedCoinsCountText, Whole(collected));
  Set(CrashArenasTotalAvailableCoinsCountText, "/" + Whole(total));
}

void MapChoosePage::PayCrashPointsQuest() {
  // Reaching the target exactly is enough. The completed flag keeps the reward from being paid
  // again each time the page starts.
  if (GameData::TotalCrashScore() < GameConstants::CrashQuestTarget || GameData::IsCrashPointsQuestCompleted()) return;
  GameData::SetIsCrashPointsQuestCompleted(true);
  GameData::SetMoney(GameData::Money() + GameConstants::CrashQuestReward);
  // Saved once the flag and the money are both set, so the save holds the payment together with
  // the mark that prevents a second one.
  GameData::Save(false);
  TopBar::UpdateTopBar();
}

void MapChoosePage::OpenAppPage() { engine::AppInfo::OpenURL(crashgarage::StoreAppDetailsUrl()); }

void MapChoosePage::OpenCrossPromoAppPage() {
  // Kept in a local for the whole function, because the app id below is a reference into it.
  auto settings = engine::CrossPromotion::Settings();
  // Missing settings and an empty app list end the same way, and front() below needs at least one
  // app.
  if (!settings || settings->apps.empty()) {
    engine::Debug::LogError("[MapChoosePage] no promoted app: the cross-promotion settings \"" +
                            std::string(engine::CrossPromotion::kSettingsPath) + "\" are missing or empty");
    return;
  }
  // The link is ours, from the store host; the settings give only the app id, which must be a plain one.
  const std::string& id = settings->apps.front().appId;
  if (!engine::CrossPromotion::IsPlainAppId(id)) {
    engine::Debug::LogError("[MapChoosePage] the promoted app id is not a plain app id; nothing opens");
    return;
  }
  engine::AppInfo::OpenURL(StoreLinks::AppDetailsUrl(id));
}

void OpenMapItem::Start() {
  const int collected = CoinsCollected(MapName);
  const int total = GameData::GetTotalCoinsOnMap(MapName);
  Set(CurrentCoinsCollectedText, Whole(collected));
  Set(TotalCoinsText, "/" + Whole(total));
  // Records not yet set read as 0 and show as "0 M"; the speed below follows the same pattern,
  // with its unit taken from the localization.
  Set(bestJumpDistanceText,
      Whole(engine::PlayerPrefs::GetFloat(GameConstants::Key(GameConstants::BestJumpDistanceOnMap, MapName), 0.f)) +
          " M");
  Set(bestLaunchSpeedText,
      Whole(engine::PlayerPrefs::GetFloat(GameConstants::Key(GameConstants::BestLaunchSpeedOnMap, MapName), 0.f)) +
          " " + engine::Localization::Text("kmh"));
  // A map without coins shows an empty bar.
  if (coinsBar) coinsBar->SetValue(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.f);
}

void OpenMapItem::LoadMap() {
  AudioManager* audio = AudioManager::Instance.get();
  if (audio) audio->StopMusic();
  if (SessionData* session = SessionData::Instance.get()) {
    // These flags can remain from a trial started earlier in the session. Both are cleared before
    // the load so that the map opens as free play.
    session->StartMission = false;
    session->IsStartDerbyTrial = false;
  }
  // The music is switched before the load is requested. Audio, session, loader and timer are each
  // optional here, and one that is missing does not stop the remaining steps.
  if (audio) audio->PlayGameMusic();
  if (SceneLoader* loader = SceneLoader::EnsureExists()) loader->LoadLevelByName(MapName);
  if (InterstitialTimer* timer = InterstitialTimer::Instance.get()) timer->ShowInterstitialIfReadyGameplay();
}

void MapSelectPanel::Start() {
  listener_ = UserInterfaceManager::Management::UserInterfaceManager::onOpenWindow().Add(
      this, [this](const std::string& id) { Handle(id); });
  // The window may have opened before this panel began to listen, so its own id is handled once by
  // hand; otherwise the first opening would be missed.
  if (mapSelectionWindowConfig) Handle(mapSelectionWindowConfig->id);
}

// The listener captures this panel, so it has to be removed before the panel is gone.
void MapSelectPanel::OnDestroy() { UserInterfaceManager::Management::UserInterfaceManager::onOpenWindow().Remove(listener_); }

void MapSelectPanel::Handle(const std::string& windowId) {
  // The event reports windows of any kind, so ids other than the configured one are ignored.
  if (mapSelectionWindowConfig && windowId == mapSelectionWindowConfig->id && mainSelectPannel) {
    mainSelectPannel->OpenPannel();
  }
}

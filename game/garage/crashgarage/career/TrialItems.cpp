/*
 * Builds each series page's trial buttons and starts the trial whose button is clicked. A page's
 * Awake totals the series' stored stars, then copies the template once per id, sets the copy's id
 * and lock state, and hides it until the coroutine from OnEnable reveals it. On a click,
 * StartMission has ChangeMode write the trial into SessionData before asking for the scene, an
 * order the derby trials depend on. Derby ids start at 0 and crash-arena ids at 1, which shapes
 * labels, event names and star thresholds.
 */
#include "game/garage/crashgarage/career/TrialItems.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenShortcuts.h"
#include "game/appflow/AudioManager.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/garage/crashgarage/career/CareerStars.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"
#include "game/profile/oddscripts/SessionData.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/InterstitialTimer.h"

namespace {

void Show(const engine::Ref<engine::Image>& star, const std::shared_ptr<const engine::Sprite>& sprite) {
  if (star) star->sprite = sprite;
}

void Switch(engine::Image* star, bool on) {
  if (star) star->gameObject()->SetActive(on);
}

std::string Whole(int n) { return engine::text::FormatNumber(n, "0"); }

}  // namespace

// Trial button -------------------------------------------------------------------------------------

void AbstractTrialItem::SetId() {
  if (TrialIdText) TrialIdText->SetText(Whole(TrialId));
}

// A trial opens once it has a star of its own or the series total reaches its threshold. Derby
// trial 4 asks for 4 * 3 = 12 stars, crash-arena trial 10 for 10 * 2 - 2 = 18, and the first trial
// of either series for 0. The open branch only hides the lock, so it counts on the template's
// button and stars being on.
void AbstractTrialItem::SetTrialAvailability(int overallStarsCount) {
  if (GetStarsCount() > 0 || overallStarsCount >= GetStarsRequired()) {
    if (LockItem) LockItem->SetActive(false);
    return;
  }
  Switch(Star1.get(), false);
  Switch(Star2.get(), false);
  Switch(Star3.get(), false);
  if (auto* b = gameObject()->GetComponent<engine::Button>()) b->SetEnabled(false);
  if (LockItem) LockItem->SetActive(true);
  if (LockStarsValue) LockStarsValue->SetText(Whole(GetStarsRequired()));
}

void AbstractTrialItem::ResetStars() {
  Show(Star1, StarOff);
  Show(Star2, StarOff);
  Show(Star3, StarOff);
}

void AbstractTrialItem::Start() {
  SetId();
  ResetStars();
  // A count of 2 gives on, on, off; a count above 3 still lights just the three.
  const int stars = GetCurrentStars();
  Show(Star1, stars >= 1 ? StarOn : StarOff);
  Show(Star2, stars >= 2 ? StarOn : StarOff);
  Show(Star3, stars >= 3 ? StarOn : StarOff);
}

void AbstractTrialItem::StartMission() {
  // A locked trial's button is switched off; a call that still reaches it (a stale binding) opens nothing.
  if (auto* b = gameObject()->GetComponent<engine::Button>(); b && !b->enabled()) return;
  AudioManager* audio = AudioManager::Instance.get();
  if (audio) audio->StopMusic();
  // This must precede GetNextSceneId: the derby version stores TrialId in the session, and the
  // scene lookup reads it back. Swapped, a derby button would look up whichever index was stored
  // before.
  ChangeMode();
  if (audio) audio->PlayGameMusic();
  const std::string scene = GetNextSceneId();
  if (scene.empty()) {
    engine::Debug::LogError("[" + std::string(TypeName()) + "] trial " + std::to_string(TrialId) + " has no scene");
    return;
  }
  if (SceneLoader* loader = SceneLoader::EnsureExists()) loader->LoadLevelByName(scene);
  if (InterstitialTimer* timer = InterstitialTimer::Instance.get()) timer->ShowInterstitialIfReadyGameplay();
}

// Derby trial ----------------------------------------------------------------------------------------

int DerbyTrialItem::GetCurrentStars() const { return career::DerbyTrialStars(TrialId); }

// The record comes from the session's index, not from TrialId, so the answer fits this button only
// after its ChangeMode. With 15 records, 0 to 14 pass; another index or a missing session gives an
// empty name, and StartMission then loads nothing.
std::string DerbyTrialItem::GetNextSceneId() const {
  SessionData* session = SessionData::Instance.get();
  if (!session) return {};
  const int index = session->DerbyTrial2StartIndex;
  if (index < 0 || index >= static_cast<int>(session->derbyTrialDatas.size())) {
    engine::Debug::LogError("[DerbyTrialItem] no derby trial record " + std::to_string(index) + " of " +
                            std::to_string(session->derbyTrialDatas.size()));
    return {};
  }
  return session->derbyTrialDatas[static_cast<size_t>(index)].DerbyMapName;
}

// Derby ids double as record indexes from 0, so the label adds one: id 0 reads 1.
void DerbyTrialItem::SetId() {
  if (TrialIdText) TrialIdText->SetText(Whole(TrialId + 1));
}

void DerbyTrialItem::ChangeMode() {
  if (SessionData* session = SessionData::Instance.get()) {
    session->IsStartDerbyTrial = true;
    session->DerbyTrial2StartIndex = TrialId;
  }
  // Event names use the number the player sees: id 4 logs task_career_2_5.
  AnalyticsEventer::AddLog("task_career_2_" + std::to_string(TrialId + 1));
  GameData::SetCurrentMissionEndAnalyticsEvent("task_career_end_2_" + std::to_string(TrialId + 1));
}

// Crash-arena trial ----------------------------------------------------------------------------------

int NEWFREEMODETrialItem::GetCurrentStars() const { return career::CrashArenaTrialStars(TrialId); }

void NEWFREEMODETrialItem::ChangeMode() {
  if (SessionData* session = SessionData::Instance.get()) {
    session->StartMission = true;
    session->Mission2Start = TrialId;
  }
  AnalyticsEventer::AddLog("task_career_1_" + std::to_string(TrialId));
  GameData::SetCurrentMissionEndAnalyticsEvent("task_career_end_1_" + std::to_string(TrialId));
}

// Series pages -----------------------------------------------------------------------------------------

void SerieTrialsPage::Awake() {
  if (!TrialsPrefab || !Content) {
    engine::Debug::LogError("[" + std::string(TypeName()) + "] no trial template or no content to hold it");
    return;
  }
  int overall = 0;
  // The total must be complete before the first button is made, since each lock test compares
  // against the whole series.
  for (int id = FirstTrialId(); id <= LastTrialId(); ++id) overall += StoredStars(id);
  for (int id = FirstTrialId(); id <= LastTrialId(); ++id) {
    engine::GameObject* copy = engine::Instantiate(TrialsPrefab, Content.get());
    AbstractTrialItem* item = copy ? ItemOf(*copy) : nullptr;
    if (!item) {
      engine::Debug::LogError("[" + std::string(TypeName()) + "] the trial template lacks the page's kind of button");
      if (copy) engine::Destroy(copy);
      return;
    }
    item->SetTrialId(id);
    // The label is set now because the copy's name is read from it: derby id 0 becomes Trial1, or
    // Trial0 without a label.
    item->SetId();
    copy->SetName("Trial" + (item->TrialIdText ? item->TrialIdText->text() : std::to_string(id)));
    item->SetTrialAvailability(overall);
    TrialsItems.emplace_back(copy);
    copy->SetActive(false);
  }
}

void SerieTrialsPage::OnEnable() {
  if (SeriePreview) {
    // A slide still running from an earlier opening would compete with the new one.
    engine::DOKill(SeriePreview.get());
    SeriePreview->SetAnchoredPosition(seriesStartPosition);
    engine::DOAnchorPos(SeriePreview.get(), seriesEndPosition, 0.5f);
  }
  StartCoroutine(ShowItems());
}

void SerieTrialsPage::OnDisable() {
  for (auto& item : TrialsItems) {
    if (item) item->SetActive(false);
  }
}

engine::Routine SerieTrialsPage::ShowItems() {
  // Matches the preview's half-second slide. With 15 buttons the last appears after 0.5 + 14 *
  // 0.05 = 1.2 seconds.
  co_await engine::WaitForSecondsRealtime{0.5f};
  for (auto& item : TrialsItems) {
    if (item) item->SetActive(true);
    co_await engine::WaitForSecondsRealtime{0.05f};
  }
}

int DerbySerieTrialsPage::FirstTrialId() const { return 0; }
int DerbySerieTrialsPage::LastTrialId() const { return GameConstants::DerbyTrialsCount - 1; }
int DerbySerieTrialsPage::StoredStars(int id) const { return career::DerbyTrialStars(id); }
AbstractTrialItem* DerbySerieTrialsPage::ItemOf(engine::GameObject& copy) const {
  return copy.GetComponent<DerbyTrialItem>();
}

int CrashArenaSerieTrialsPage::FirstTrialId() const { return 1; }
// Ids from 1 make the last id equal the count, where the derby page ends one below it.
int CrashArenaSerieTrialsPage::LastTrialId() const { return GameConstants::NEWFREEMODETrialsCount; }
int CrashArenaSerieTrialsPage::StoredStars(int id) const { return career::CrashArenaTrialStars(id); }
AbstractTrialItem* CrashArenaSerieTrialsPage::ItemOf(engine::GameObject& copy) const {
  return copy.GetComponent<NEWFREEMODETrialItem>();
}

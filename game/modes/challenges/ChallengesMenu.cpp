/*
 * Fills the challenge tiles from the stored records when the page wakes, then lets a click open a
 * tile. A first pass numbers the tiles and marks the finished ones; a second locks those too far
 * ahead. The lock object's active state is itself the lock that OnClick tests.
 */
#include "game/modes/challenges/ChallengesMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "game/appflow/arenaloaders/TervoSceneLoader.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/InGameGUI.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
void Write(const Ref<Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
}  // namespace

void ChallengeMap::OnClick() {
  // A lock the page put on the tile holds: the level behind it is not open yet.
  if (locked()) return;
  Tervo::SceneLoader* loader = Tervo::SceneLoader::Instance.get();
  if (!loader) {
    Debug::LogError("[ChallengeMap] no scene loader in the menu to open challenge " + std::to_string(index + 1));
    return;
  }
  loader->LoadChallenge(index);
}

void ChallengesManager::Awake() {
  int highest = -1;
  for (size_t i = 0; i < challenges.size(); ++i) {
    ChallengeMap* tile = challenges[i].get();
    if (!tile) continue;
    int n = static_cast<int>(i);
    tile->index = n;
    // A challenge with no stored record reads 0, which counts as not finished.
    float t = PlayerPrefs::GetFloat(ChallengeManagerIngame::RecordKey(n), 0.f);
    Write(tile->record, InGameGUI::ConvertTime(t));
    Show(tile->cross, true);
    if (t > 0.f) {
      Show(tile->cross, false);
      Show(tile->cup, true);
      tile->isOk = true;
      highest = n;
    }
    Write(tile->indexTxt, std::to_string(n + 1));
    Write(tile->indexTxt2, std::to_string(n + 1));
  }
  // With nothing finished, highest is -1 and locking starts at tile 1, leaving tile 0 open. With
  // highest 2 it starts at 4, so tile 3 is the next to play, even if an earlier one was skipped.
  for (size_t i = static_cast<size_t>(highest + 2); i < challenges.size(); ++i) {
    ChallengeMap* tile = challenges[i].get();
    if (!tile) continue;
    Show(tile->cross, false);
    Show(tile->lockBG, true);
    if (tile->record) tile->record->gameObject()->SetActive(false);
  }
}

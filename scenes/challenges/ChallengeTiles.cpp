/*
 * Builds the grid of challenge tiles on a menu page. Each tile is a button carrying a ChallengeMap
 * whose labels, marks and lock are wired here, and the maps are handed to the page's
 * ChallengesManager in challenge order. Texts and marks start in the state of an unfinished
 * challenge without a record.
 */
#include "scenes/challenges/ChallengeTiles.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/ChallengeManagerIngame.h"
#include "game/modes/challenges/ChallengesMenu.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/style/CanvasStyle.h"

using engine::GameObject;

namespace scenes::challenges {

namespace {
constexpr int kColumns = 5;
const engine::Vector2 kTile{320, 110};

// A mark in the tile's corner: an icon from the sprite table, no touch target.
GameObject* Mark(GameObject* tile, const char* name, const char* icon, engine::Vector2 at, bool on) {
  GameObject* g = engine::CreateUiObject(name, tile->transform());
  engine::RectOf(g)->SetAnchoredPosition(at);
  engine::RectOf(g)->SetSizeDelta({44, 44});
  auto* img = g->AddComponent<engine::Image>();
  img->sprite = style::Icon(icon);
  img->raycastTarget = false;
  g->SetActive(on);
  return g;
}
// In the middle of a tile not open yet: its lock, which sounds the error when tapped.
GameObject* LockCover(GameObject* tile) {
  GameObject* cover = appflow::AddErrorSoundButton(tile, "Lock", {0, 0}, "");
  // The lock is a square as high as the tile, 110 by 110, so the tile's left and right ends stay
  // uncovered.
  engine::RectOf(cover)->SetSizeDelta({kTile.y, kTile.y});
  auto* face = cover->GetComponent<engine::Image>();
  face->sprite = style::Icon("Lock");
  face->color = {0.05f, 0.06f, 0.09f, 0.85f};
  cover->SetActive(false);
  return cover;
}

}  // namespace

void ChallengeTiles(GameObject* page) {
  auto* manager = page->AddComponent<ChallengesManager>();
  for (int i = 0; i < ChallengeManagerIngame::kChallenges; ++i) {
    // Five columns centred on the page, rows going down. Tile 0 lands at (-680, 220), tile 7
    // (column 2, row 1) at (0, 70) and tile 14 at (680, -80).
    const engine::Vector2 at{(i % kColumns - 2) * 340.f, 220.f - static_cast<float>(i / kColumns) * 150.f};
    GameObject* tile = appflow::MenuButton(page, "Challenge" + std::to_string(i + 1), at, "", nullptr);
    engine::RectOf(tile)->SetSizeDelta(kTile);
    auto* map = tile->AddComponent<ChallengeMap>();
    map->indexTxt = appflow::MenuLabel(tile, "Number", {-100, 20}, std::to_string(i + 1), 36);
    engine::RectOf(map->indexTxt->gameObject())->SetSizeDelta({100, 56});
    map->record = appflow::MenuLabel(tile, "Record", {30, -22}, "", 28);
    engine::RectOf(map->record->gameObject())->SetSizeDelta({240, 44});
    // Cup and cross share one spot, so one has to be off whenever the other is on.
    map->cup = Mark(tile, "Cup", "Star", {120, 30}, false);
    map->cross = Mark(tile, "Cross", "StarEmpty", {120, 30}, true);
    map->lockBG = LockCover(tile);
    engine::Ref<ChallengeMap> m(map);
    tile->GetComponent<engine::Button>()->onClick.AddListener([m] {
      if (m) m->OnClick();
    });
    manager->challenges.emplace_back(map);
  }
}

}  // namespace scenes::challenges

/*
 * Edits the player's name and home country in GameData and shows both in the garage. The panel
 * writes a choice, saves it and only then refreshes the top bar, so the bar is updated from values
 * already set. The info view only reads GameData and has to be updated again after a change.
 */
#include "game/garage/crashgarage/PlayerProfile.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector3.h"
#include "game/garage/TopBar.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"

void PlayerProfilePanel::OnEnable() {
  if (PlayerNameInputField) PlayerNameInputField->SetTextWithoutNotify(GameData::PlayerName());
  HighlightHome();
}

void PlayerProfilePanel::SavePlayerName() {
  if (PlayerNameInputField) {
    // An empty field is refused: the stored name goes back into it without notifying the field's
    // listeners.
    if (!PlayerNameInputField->text().empty()) GameData::SetPlayerName(PlayerNameInputField->text());
    else PlayerNameInputField->SetTextWithoutNotify(GameData::PlayerName());
  }
  GameData::Save(false);
  TopBar::UpdateTopBar();
}

void PlayerProfilePanel::SelectPlayerHome(const std::string& home) {
  GameData::SetPlayerHome(home);
  GameData::Save(false);
  TopBar::UpdateTopBar();
  HighlightHome();
}

void PlayerProfilePanel::HighlightHome() {
  const std::pair<std::string_view, engine::Ref<engine::Image>*> homes[] = {
      {GameConstants::HomeUsa, &UsaButtonBack}, {GameConstants::HomeRus, &RusButtonBack},
      {GameConstants::HomeTr, &TrButtonBack},   {GameConstants::HomeBr, &BrButtonBack},
      {GameConstants::HomeCn, &CnButtonBack},   {GameConstants::HomeFr, &FrButtonBack},
      {GameConstants::HomeGe, &GeButtonBack},   {GameConstants::HomeSp, &SpButtonBack}};
  // Every back is reset first, so the previous home loses its mark whichever it was. A stored id
  // that is not in the table leaves none marked.
  for (auto& [id, image] : homes) {
    if (!*image) continue;
    (*image)->SetEnabled(false);
    (*image)->transform()->SetLocalScale(engine::Vector3::one);
  }
  for (auto& [id, image] : homes) {
    if (id != GameData::PlayerHome() || !*image) continue;
    (*image)->SetEnabled(true);
    (*image)->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
  }
}

void PlayerInfoView::UpdateView() {
  if (playerNameText) playerNameText->SetText(GameData::PlayerName());
  if (!flagImage) return;
  // Cleared first, so a home without an entry in the list shows no flag rather than the previous
  // one.
  flagImage->sprite = nullptr;
  for (const CountryFlags& flag : countiesData.countryFlagsList) {
    if (flag.flagId == GameData::PlayerHome()) {
      flagImage->sprite = flag.flagSprite;
      break;
    }
  }
}

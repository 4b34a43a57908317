/*
 * Declares two components that hold no reference to each other and meet only through GameData: one
 * edits the name and home, the other displays them.
 */
#pragma once
// The profile window (the player's name and home country) and the small view of both in the garage.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class PlayerProfilePanel : public engine::Component {
 public:
  engine::Ref<engine::InputField> PlayerNameInputField;
  engine::Ref<engine::Image> UsaButtonBack, RusButtonBack, TrButtonBack, BrButtonBack, CnButtonBack, FrButtonBack,
      GeButtonBack, SpButtonBack;

  void SavePlayerName();
  void SelectPlayerHome(const std::string& home);
  void OnEnable() override;
  std::string_view TypeName() const override { return "PlayerProfilePanel"; }

 private:
  void HighlightHome();
};

class PlayerInfoView : public engine::Component {
 public:
  struct CountryFlags {
    std::string flagId;  // a home id
    std::shared_ptr<const engine::Sprite> flagSprite;
  };
  struct CountiesData {
    std::vector<CountryFlags> countryFlagsList;
  };
  engine::Ref<engine::Text> playerNameText;
  engine::Ref<engine::Image> flagImage;
  // Searched in list order, so with duplicate ids the first entry supplies the flag.
  CountiesData countiesData;

  // Nothing in this class calls it, so the owner must do so for the first display and after each
  // change of name or home.
  void UpdateView();
  std::string_view TypeName() const override { return "PlayerInfoView"; }
};

#pragma once
// The player's name and avatar. The name is also the online nickname, so it is cleaned before it is
// stored: control characters dropped, white space trimmed, at most kMaxNameLength characters.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class Flag;

class NameEditor : public engine::Component {
 public:
  static inline engine::Ref<NameEditor> Instance;
  static constexpr const char* kNameKey = "PlayerName";
  static constexpr const char* kAvaKey = "PlayerAva";
  static constexpr size_t kMaxNameLength = 16;

  engine::Ref<engine::GameObject> myPopup;
  engine::Ref<engine::Text> mainName;
  engine::Ref<engine::InputField> nameField;
  std::string tempName;
  std::string playerName;
  int playerAva = 0;
  engine::Ref<engine::Image> mainAva;
  std::vector<engine::Ref<Flag>> avas;
  std::vector<std::shared_ptr<const engine::Sprite>> avasBig, avasSmall;
  engine::Ref<engine::Transform> shopAvaSelector;

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "NameEditor"; }

  void ResetName();
  // Clamped to the avatars there are.
  void SetAva(int i);
  void EditName(const std::string& typed);
  void SavePlayerName();
  void ClosePlayerName() {}

  // What is stored of a typed name: "PLAYER" when nothing is left of it.
  static std::string CleanName(const std::string& typed);

 private:
  int AvatarCount() const;
};

// One avatar button.
class Flag : public engine::Component {
 public:
  int index = 0;
  engine::Ref<engine::Image> mySprite;
  void OnClick();
  std::string_view TypeName() const override { return "Flag"; }
};

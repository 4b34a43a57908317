#pragma once
// The localisation package's helpers on scene objects: a widget label that shows the translation of
// its phrase (or the text it was built with), and the keeper of the package's object across loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIWidget.h"
#include "game/foundation/orviknotch/Singleton.h"

class LeanLocalizedNGUILabel : public engine::Component {
 public:
  std::string TranslationName;  // the phrase's key
  std::string FallbackText;
  engine::Ref<engine::UILabel> label;

  // Shows the current translation, or the fallback when the phrase has none.
  void UpdateTranslation();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "LeanLocalizedNGUILabel"; }

 private:
  int listener_ = -1;
};

class DontDestroyLean : public Singleton<DontDestroyLean> {
 public:
  bool dontDestroyOnLoad = true;
  void Awake() override;
  std::string_view TypeName() const override { return "DontDestroyLean"; }
};

#pragma once
// The garage settings' views, each bound to one control: the graphics level as toggles, coloured
// buttons or a slider; the language as step buttons, a flag button and per-language fonts; the music
// and sound volumes as sliders with a percentage. The settings live in the profile store, the audio
// manager and the localisation.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/utils/ui/AbstractButtonView.h"

class GraphicQualityToggle : public Common::Utils::UI::AbstractToggleView {
 public:
  enum class QualitySettings { Low = 0, Medium = 1, High = 2 };
  QualitySettings qualitySettings = QualitySettings::Low;
  void Awake() override;
  std::string_view TypeName() const override { return "GraphicQualityToggle"; }

 protected:
  void OnToggleValueChanged(bool on) override;
};

class GraphicsQuality : public engine::Component {
 public:
  engine::Ref<engine::Image> LowButton, MediumButton, HighButton;
  engine::Color chosenColor{0.98f, 0.6f, 0.0015f, 1.f};
  engine::Color notChosenColor{0.55f, 0.55f, 0.55f, 1.f};
  void SetGraphicsQuality(int level);
  void Start() override { Colour(); }
  // The stored level's button chosen, the others not (also after another control changed the level).
  void Colour();
  std::string_view TypeName() const override { return "GraphicsQuality"; }
};

// Sets the engine's quality level directly, without storing it.
class GraphicSlider : public engine::Component {
 public:
  int qualityLevel = 0;
  engine::Ref<engine::Slider> qualitySlider;
  engine::Ref<engine::Text> qualityName;
  void ChangeQualityLevel();
  void Start() override;
  std::string_view TypeName() const override { return "GraphicSlider"; }

 private:
  void ShowName();
};

class LanguageChangeButton : public Common::Utils::UI::AbstractButtonView {
 public:
  bool isForwardChange = true;
  std::string_view TypeName() const override { return "LanguageChangeButton"; }

 protected:
  void OnButtonClicked() override;
};

class LanguageSwitcher : public engine::Component {
 public:
  engine::Ref<engine::Image> flagImage;
  std::shared_ptr<const engine::Sprite> ru, en, es, br, tr;
  void ChangeLanguage();
  void OnEnable() override { UpdateFlag(); }
  std::string_view TypeName() const override { return "LanguageSwitcher"; }

 private:
  void UpdateFlag();
};

class LanguageFontChanger : public engine::Component {
 public:
  struct FontLanguage {
    std::string Language;  // a language of the localisation
    std::string Font;
  };
  std::vector<FontLanguage> _fontLanguages;
  std::vector<engine::Ref<engine::Text>> texts;
  virtual void Refresh();
  void Start() override;
  void OnEnable() override { Refresh(); }
  std::string_view TypeName() const override { return "LanguageFontChanger"; }
};

class MusicVolumeView : public Common::Utils::UI::AbstractTextView {
 public:
  static constexpr const char* VOLUME_FORMAT = "P0";
  engine::Ref<engine::Slider> slider;
  float GetSliderPersentage(float value) const;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "MusicVolumeView"; }

 private:
  void Show(float value);
  int listener_ = 0;
};

class MusicVolumeSlider : public engine::Component {
 public:
  engine::Ref<engine::Slider> volumeSlider;
  void SetMusicVolumeBySlider();
  void OnEnable() override;
  std::string_view TypeName() const override { return "MusicVolumeSlider"; }
};

class SoundVolumeSlider : public engine::Component {
 public:
  engine::Ref<engine::Slider> volumeSlider;
  void SetMusicVolumeBySlider();  // the sound volume, under the music slider's name
  void OnEnable() override;
  std::string_view TypeName() const override { return "SoundVolumeSlider"; }
};

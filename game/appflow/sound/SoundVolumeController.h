#pragma once
// The stored sound and music switches of the settings screen, with their on and off looks. What the
// switches silence is wired in the scenes; the controller keeps and shows them.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SoundVolumeController : public engine::Component {
 public:
  static constexpr const char* kSoundKey = "SoundVolumeController_isOn";
  static constexpr const char* kMusicKey = "MusicVolumeController_isOn";
  bool isOn = true;
  bool isOnMusic = true;
  engine::Ref<engine::GameObject> on, off, musicOn, musicOff;

  void OnClick();
  void PublicOnClick() { OnClick(); }
  void PublicOnClickMusic();

  void Start() override;
  std::string_view TypeName() const override { return "SoundVolumeController"; }

 private:
  void ShowState();
};

// A button that plays the shared error sound.
class ErrorSound : public engine::Component {
 public:
  void OnClick();
  std::string_view TypeName() const override { return "ErrorSound"; }
};

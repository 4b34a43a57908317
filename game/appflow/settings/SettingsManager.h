#pragma once
// The studio template's persistent settings object: writes the effect settings into the store at every
// start (the car effects read "Settings_EnableVFX") and shows or hides the frame counter.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SettingsManager : public engine::Component {
 public:
  static inline engine::Ref<SettingsManager> Instance;
  bool dntDestroyOnLoad = false;
  bool enableVFX = true;
  float vfxParticlesMultiplier = 0.5f;
  int vfxMaxTrailsPerCar = 30;
  static constexpr const char* VFXPrefKey = "Settings_EnableVFX";
  static constexpr const char* VFXMaxTrailsPrefKey = "Settings_VFXMaxTrails";
  bool enableSFX = true;
  static constexpr const char* SFXPrefKey = "Settings_EnableSFX";
  bool showFPSRuntime = false;
  bool showFPSEditor = true;
  engine::Ref<engine::GameObject> fpsCounter;
  static constexpr const char* fpsPrefKey = "Settings_EnableFPS";
  bool enableXFrame = true, enableXFrameFPS = true;
  static constexpr const char* XFramePrefKey = "Settings_EnableXFrame";
  static constexpr const char* XFrameFPSPrefKey = "Settings_EnableXFrameFPS";

  void Awake() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "SettingsManager"; }

 private:
  bool duplicate_ = false;
};

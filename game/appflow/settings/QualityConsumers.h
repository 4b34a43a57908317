#pragma once
// The crash-test front end's consumers of the stored graphics level: the native screen resolution
// holder, a camera whose far distance follows the level, and an object shown only from a level up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"

class DynamicResolution : public engine::Component {
 public:
  static inline engine::Ref<DynamicResolution> Instance;
  // The panels switch it on and off; nothing acts on it.
  bool AllowDynamicResolution = false;
  engine::Vector2 MainRes() const { return mainRes_; }
  void SetScaledResolution(float scale);
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "DynamicResolution"; }

 private:
  engine::Vector2 mainRes_;
};

class CameraDistanceDependsQuality : public engine::Component {
 public:
  void Awake() override;
  std::string_view TypeName() const override { return "CameraDistanceDependsQuality"; }
};

class DisableIfGraphicLowerThan : public engine::Component {
 public:
  enum class GraphicSetting { low = 0, med = 1, high = 2 };
  GraphicSetting graphicSetting = GraphicSetting::low;
  void Awake() override;
  std::string_view TypeName() const override { return "DisableIfGraphicLowerThan"; }
};

#pragma once
// Material animators: a time value handed to a shader, and a flip-book over a texture sheet.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/MeshRenderer.h"

class AnimMatObject : public engine::Component {
 public:
  static constexpr const char* kTimeProperty = "_CustomTime";
  engine::Ref<engine::MeshRenderer> rend;
  float currentTime = 0.f;
  float Speed = 0.1f;
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "AnimMatObject"; }
};

// Shows one picture of a sheet of frX columns and frY rows at a time, row by row.
class ScAnimTexSheet : public engine::Component {
 public:
  float frX = 1.f, scX = 1.f, frY = 1.f, scY = 1.f;
  float waitTime = 0.1f;  // seconds per picture
  float tmSwapFrame = 0.f;
  int iX = 0, iY = 0;
  engine::Ref<engine::MeshRenderer> renTextur;
  void Start() override;
  void Update() override;
  std::string_view TypeName() const override { return "ScAnimTexSheet"; }

 private:
  void ShowPicture();
};

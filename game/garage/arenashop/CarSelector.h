#pragma once
// The older colour chooser: paints chosen parts of one model with a plain colour from a list and keeps
// the choice under "CurrentColor".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/media/MeshRenderer.h"

class CarSkinner : public engine::Component {
 public:
  struct CarPart {
    engine::Ref<engine::MeshRenderer> mesh;
    int matNum = 0;
  };
  std::vector<CarPart> parts;
  // Each part's own material copy at matNum gets the colour.
  void PaintMe(engine::Color c);
  std::string_view TypeName() const override { return "CarSkinner"; }
};

class CarSelector : public engine::Component {
 public:
  static constexpr const char* kColorKey = "CurrentColor";
  int currentCar = 0;  // index of the chosen colour
  std::vector<engine::Color> colors;
  engine::Ref<CarSkinner> currentCarSkinner;

  void Awake() override;
  void BtnLeft();
  void BtnRight();
  void ApplyMats();
  std::string_view TypeName() const override { return "CarSelector"; }
};

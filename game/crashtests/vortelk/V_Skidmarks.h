#pragma once
// The scene's one skid-mark mesh: a fixed ring of mark sections fed by the template cars' wheels in
// the fixed step, rebuilt once after the frame's updates when a mark was added. A segment joins a
// section to the one it follows and vanishes once that older end has been overwritten.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Math.h"

class V_Skidmarks : public engine::Component {
 public:
  struct markSection {
    engine::Vector3 pos, normal;
    engine::Vector4 tangent;
    engine::Vector3 posl, posr;
    float intensity = 0.f;
    int lastIndex = 0;
  };

  int maxMarks = 1024;
  float markWidth = 0.275f;
  float groundOffset = 0.02f;
  int numMarks = 0;
  std::vector<markSection> skidmarks;
  bool updated = false;

  // The running number of the new section, or -1 when nothing was added (negative intensity).
  int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, int lastIndex);
  // Segments in the mesh as last built.
  int segmentCount() const { return segments_; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  std::string_view TypeName() const override { return "V_Skidmarks"; }

 private:
  markSection& Slot(long long runningNumber);
  void BuildMesh();
  int segments_ = 0;
};

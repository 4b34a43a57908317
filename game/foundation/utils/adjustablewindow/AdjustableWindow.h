/*
 * Declares the panel together with the handle flags its drag code switches on. The handle chosen
 * when a drag begins stays in _currentSide for the steps that follow, while the corners and the
 * last offsets are working values refreshed along the way.
 */
#pragma once
// A canvas panel the user moves by dragging its inside and resizes by dragging its edges or corners,
// kept on screen while moved and above a minimum size.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Common::Utils::AdjustableWindow {

// The single sides are separate bits, so a corner is the sum of two: Top 1 + Right 4 = TopRight 5.
// Changing a side's value means changing its corners too.
enum Side : int {
  None = 0,
  Top = 1,
  Bottom = 2,
  Right = 4,
  Left = 8,
  TopRight = 5,
  TopLeft = 9,
  BottomRight = 6,
  BottomLeft = 10,
};

class AdjustableWindow : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
 public:
  engine::Ref<engine::Graphic> currentGraphic;
  bool isFullScreenOnStart = false;
  engine::Vector2 minSize{0, 0};
  // minSize has no effect while this is false.
  bool useMinSize = false;
  engine::Ref<engine::CanvasScaler> _canvasScaler;
  // Depth of the drag handles, measured inward from each edge in screen pixels.
  float bordersSize = 30.f;

  void MakeFullScreen();
  int currentSide() const { return _currentSide; }

  void Awake() override;
  void Start() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  std::string_view TypeName() const override { return "AdjustableWindow"; }

 private:
  void ComputeCorners();
  bool OffScreen() const;
  float windowWidth() const { return _bottomRightCorner.x - _bottomLeftCorner.x; }
  float windowHeight() const { return _topLeftCorner.y - _bottomLeftCorner.y; }

  engine::Ref<engine::RectTransform> rect_;
  // Taken once in Start; the corners are computed from it.
  engine::Vector2 _screenSize;
  int _currentSide = None;
  engine::Vector2 _bottomLeftCorner, _bottomRightCorner, _topRightCorner, _topLeftCorner;
  // Offsets from before the current drag step, kept so that a refused step can be undone.
  engine::Vector2 lastOffsetMax, lastOffsetMin;
};

}  // namespace Common::Utils::AdjustableWindow

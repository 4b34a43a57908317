/*
 * Moves or resizes a panel by changing its rect offsets. Start stretches the anchors and matches
 * the canvas to the screen, OnBeginDrag picks the handle from the press position, and each OnDrag
 * applies the pointer's delta to the offsets that handle controls. The cached corners are derived
 * from the offsets, so they must be recomputed before a position or size check.
 */
#include "game/foundation/utils/adjustablewindow/AdjustableWindow.h"

#include "engine/core/Log.h"
#include "engine/media/Screen.h"
#include "game/foundation/utils/adjustablewindow/BordersVisualizer.h"

namespace Common::Utils::AdjustableWindow {

void AdjustableWindow::Awake() {
  if (!currentGraphic) currentGraphic = GetComponent<engine::Graphic>();
  rect_ = currentGraphic ? currentGraphic->rectTransform() : engine::RectOf(gameObject());
}

void AdjustableWindow::Start() {
  // With the anchors at opposite corners of the parent, the offsets alone set the panel's edges;
  // ComputeCorners relies on this.
  rect_->SetAnchors({0, 0}, {1, 1});
  if (!_canvasScaler) _canvasScaler = GetComponentInParent<engine::CanvasScaler>();
  if (!_canvasScaler) {
    engine::Debug::LogError("AdjustableWindow must be a child of Canvas!");
    engine::Destroy(this);
    return;
  }
  _screenSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  // Canvas units become screen pixels, so pointer positions compare with the corners directly.
  _canvasScaler->referenceResolution = _screenSize;
  if (isFullScreenOnStart) MakeFullScreen();
  ComputeCorners();
  // The strip layout depends only on bordersSize, so it is done once and the component can go.
  if (auto* borders = GetComponent<BordersVisualizer>()) {
    borders->SetBorders(bordersSize);
    engine::Destroy(borders);
  }
}

void AdjustableWindow::MakeFullScreen() {
  rect_->SetOffsetMin({0, 0});
  rect_->SetOffsetMax({0, 0});
}

void AdjustableWindow::ComputeCorners() {
  // offsetMax is measured from the top right anchor, so adding the screen size turns it into a
  // position from the bottom left. On a 1280x720 screen, an offsetMax of (-100, -50) gives the
  // corner (1180, 670).
  _topRightCorner = rect_->offsetMax() + _screenSize;
  _bottomLeftCorner = rect_->offsetMin();
  _topLeftCorner = {_bottomLeftCorner.x, _topRightCorner.y};
  _bottomRightCorner = {_topRightCorner.x, _bottomLeftCorner.y};
}

bool AdjustableWindow::OffScreen() const {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return _topRightCorner.y > h || _bottomLeftCorner.y < 0 || _bottomLeftCorner.x < 0 || _topRightCorner.x > w;
}

void AdjustableWindow::OnBeginDrag(engine::PointerEventData& e) {
  ComputeCorners();
  // The press position decides, since the pointer may already have moved off the handle when the
  // drag begins.
  const engine::Vector2 p = e.pressPosition;
  const float b = bordersSize;
  _currentSide = None;
  if (p.x > _bottomRightCorner.x - b) _currentSide = Right;
  // A window narrower than two handles resizes its left edge.
  if (p.x < _bottomLeftCorner.x + b) _currentSide = Left;
  // Combines with the horizontal flag into a corner. For a panel from (100, 100) to (500, 400)
  // with 30-pixel handles, a press at (490, 110) gives Right, then Right | Bottom = 6,
  // BottomRight.
  if (p.y < _bottomRightCorner.y + b) _currentSide |= Bottom;
  // Where top and bottom handles overlap both flags are set, and the drag changes nothing.
  if (p.y > _topLeftCorner.y - b) _currentSide |= Top;
}

void AdjustableWindow::OnDrag(engine::PointerEventData& e) {
  const engine::Vector2 d = e.delta;
  lastOffsetMax = rect_->offsetMax();
  lastOffsetMin = rect_->offsetMin();
  engine::Vector2 mn = lastOffsetMin, mx = lastOffsetMax;
  switch (_currentSide) {
    case None:
      rect_->SetOffsetMin(mn + d);
      rect_->SetOffsetMax(mx + d);
      ComputeCorners();
      // A move that would cross a screen edge is undone whole, on both axes. Only moves are
      // checked, not resizes.
      if (OffScreen()) {
        rect_->SetOffsetMin(lastOffsetMin);
        rect_->SetOffsetMax(lastOffsetMax);
      }
      break;
    case Top: rect_->SetOffsetMax({mx.x, mx.y + d.y}); break;
    case Bottom: rect_->SetOffsetMin({mn.x, mn.y + d.y}); break;
    case Right: rect_->SetOffsetMax({mx.x + d.x, mx.y}); break;
    case Left: rect_->SetOffsetMin({mn.x + d.x, mn.y}); break;
    case TopRight: rect_->SetOffsetMax(mx + d); break;
    case BottomLeft: rect_->SetOffsetMin(mn + d); break;
    case BottomRight:
      rect_->SetOffsetMin({mn.x, mn.y + d.y});
      rect_->SetOffsetMax({mx.x + d.x, mx.y});
      break;
    case TopLeft:
      rect_->SetOffsetMax({mx.x, mx.y + d.y});
      rect_->SetOffsetMin({mn.x + d.x, mn.y});
      break;
    default: break;
  }
  ComputeCorners();
  // One dimension below its minimum undoes the whole step. With minSize.x 200, a panel 205 wide
  // whose left edge is dragged 10 to the right would be 195, so both offsets go back.
  if (useMinSize && (windowWidth() < minSize.x || windowHeight() < minSize.y)) {
    rect_->SetOffsetMin(lastOffsetMin);
    rect_->SetOffsetMax(lastOffsetMax);
  }
}

}  // namespace Common::Utils::AdjustableWindow

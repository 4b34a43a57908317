#pragma once
// A canvas: the root of a tree of canvas-UI objects, drawn (and hit-tested) in order of sorting order.
// A root canvas in a screen-space mode covers the screen: its rectangle is the screen size divided by
// the scale factor, placed so that world space under it is screen pixels.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // A nested canvas keeps its parent's order unless overrideSorting is set.
  bool overrideSorting = false;
  bool pixelPerfect = false;
  float planeDistance = 100.f;
  Camera* worldCamera = nullptr;  // read for the camera mode; one call's pointer, set by scene code

  int sortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  int ownSortingOrder() const { return sortingOrder_; }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  float scaleFactor() const;  // from the canvas scaler of the root, 1 without one
  RectTransform* rectTransform() const;

  // Lays root canvases out over the current screen.
  void Refresh();
  static void ForceUpdateCanvases();
  // Live canvases in hit-test order: highest sorting order first; equal orders keep creation order
  // reversed (the later canvas draws on top).
  static std::vector<Canvas*> ActiveCanvasesTopFirst();

  void Awake() override;
  std::string_view TypeName() const override { return "Canvas"; }

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine

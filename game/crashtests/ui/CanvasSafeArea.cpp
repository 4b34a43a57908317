/*
 * Writes fixed rect offsets every frame according to the screen orientation, on wide screens only.
 */
#include "game/crashtests/ui/CanvasSafeArea.h"

#include "engine/media/Screen.h"

void CanvasSafeArea::Awake() {
  int h = engine::Screen::height();
  // Integer division, judged once: 2340 by 1080 gives 2 and turns the offsets on, 1920 by 1080
  // gives 1 and leaves the rect alone.
  _needUpdateSafeArea = h > 0 && engine::Screen::width() / h > 1;
  if (!_rectTransform) _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
}

void CanvasSafeArea::Update() {
  if (!_needUpdateSafeArea || !_rectTransform) return;
  auto left = [this] {
    _rectTransform->SetOffsetMin({65, 0});
    _rectTransform->SetOffsetMax({0, 0});
  };
  left();
  auto o = engine::Screen::orientation();
  if (o == engine::ScreenOrientation::LandscapeLeft) {
    left();
  } else if (o == engine::ScreenOrientation::LandscapeRight) {
    _rectTransform->SetOffsetMin({0, 0});
    _rectTransform->SetOffsetMax({65, 0});
  }
}

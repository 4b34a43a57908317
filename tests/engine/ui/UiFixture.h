#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/media/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

// A 1000 x 500 screen and helpers to build canvases with buttons.
class UiTestBase : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1000, 500);
  }
  static Canvas* MakeCanvas(const std::string& name, int order) {
    GameObject* g = CreateUiObject(name);
    auto* c = g->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    return c;
  }
  // A stretched panel of the parent, or a 200 x 100 rectangle at `pos` from the parent's centre.
  static GameObject* Panel(const std::string& name, Transform* parent) {
    GameObject* g = CreateUiObject(name, parent);
    auto* r = g->GetComponent<RectTransform>();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    g->AddComponent<Image>();
    return g;
  }
  static Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, int* clicks) {
    GameObject* g = CreateUiObject(name, parent);
    auto* r = g->GetComponent<RectTransform>();
    r->SetSizeDelta({200, 100});
    r->SetAnchoredPosition(pos);
    g->AddComponent<Image>();
    auto* b = g->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
};

}  // namespace engine::test

/*
 * Runs the window end to end on a virtual display: scenes are drawn and judged by the pixels read
 * back, and input is pushed into SDL's queue and judged by what the engine and its controls make
 * of it. Pumping moves queued events into the engine's input, and the engine frame that follows
 * lets the controls react, so each helper pumps before it steps. Canvas positions count from the
 * bottom and window pixels from the top, which is why the tests write kH minus y. SDL's event
 * queue is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/render/InputBridge.h"
#include "engine/render/VirtualDisplay.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

namespace engine::render {
namespace {

constexpr int kW = 640, kH = 480;

// A window on a private X server; the pixels read back are what a player would see.
class WindowTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string why;
    ASSERT_TRUE(display_.Start(kW, kH, &why)) << why;
    ASSERT_TRUE(window_.Open("test", kW, kH, false, &why)) << why;
  }

  // Anchors and pivot all sit at the lower-left corner, so position and size are plain pixels
  // whatever the canvas size.
  static Image* Box(const std::string& name, Transform* parent, Vector2 lowerLeft, Vector2 size, Color color) {
    GameObject* g = CreateUiObject(name, parent);
    auto* r = g->GetComponent<RectTransform>();
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition(lowerLeft);
    r->SetSizeDelta(size);
    auto* img = g->AddComponent<Image>();
    img->color = color;
    return img;
  }
  static Canvas* MakeCanvas() { return CreateUiObject("Canvas")->AddComponent<Canvas>(); }

  Pixels Frame() {
    window_.PumpEvents();
    Frames(1);
    window_.Draw();
    // The pixels are read before presenting, because the back buffer's content is not guaranteed
    // after a swap.
    Pixels p = window_.ReadPixels();
    window_.Present();
    return p;
  }

  // Mouse events as the X server would send them; y from the top of the window.
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.clicks = 1;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
  }
  // Frames as the runner plays them: the window's events first.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      window_.PumpEvents();
      Frames(1);
    }
  }
  // Press and release are queued together with no frame between them, the hardest timing for a
  // click to survive.
  static void Click(int x, int y) {
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Mouse(SDL_MOUSEBUTTONUP, x, y);
  }
  // Sets the key code and leaves the scan code at zero, so these tests cover mapping by key code.
  static void Key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }

  // Declared before the window so that it is destroyed after it.
  VirtualDisplay display_;
  Window window_;
};

TEST_F(WindowTest, WorldAndCanvasShowWhereTheyBelong) {
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->transform()->SetPosition(Vector3(0, 0, -6));
  cam->backgroundColor = Color(0, 0, 1, 1);
  GameObject* wall = GameObject::Create("Wall");
  wall->AddComponent<BoxCollider>();  // a solid collider without a mesh shows as a box
  Box("Red", MakeCanvas()->transform(), {20, 20}, {100, 60}, Color::red());

  Pixels p = Frame();
  ASSERT_EQ(p.width, kW);
  ASSERT_EQ(p.height, kH);
  // The image spans x 20 to 120 and y 20 to 80 from the bottom, so this is its centre.
  EXPECT_EQ(p.At(70, kH - 50), 0xff0000ffu);       // inside the image (from the top-left)
  EXPECT_EQ(p.At(kW - 10, 10), 0x0000ffffu);       // the camera's background
  EXPECT_NE(p.At(kW / 2, kH / 2), 0x0000ffffu);    // the box in front of the camera
  std::set<std::uint32_t> colours;
  // Samples each eighth pixel in both directions. Background, image and box must give at least
  // three different colours, which a blank or single-colour frame cannot.
  for (int y = 0; y < kH; y += 8)
    for (int x = 0; x < kW; x += 8) colours.insert(p.At(x, y));
  EXPECT_GE(colours.size(), 3u);
}

TEST_F(WindowTest, CanvasOrderAndAlphaShowInThePixels) {
  Canvas* low = MakeCanvas();
  Canvas* high = MakeCanvas();
  high->SetSortingOrder(2);
  // The green box is created first but must end up on top, so the canvas's sorting order has to
  // decide.
  Box("Green", high->transform(), {100, 100}, {100, 100}, Color::green());
  Box("Black", low->transform(), {100, 100}, {200, 100}, Color::black());
  Box("HalfWhite", low->transform(), {400, 100}, {100, 100}, Color(1, 1, 1, 0.5f));
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  // The half-transparent box blends with whatever is behind it, so the background has to be a
  // known black for the check below.
  cam->backgroundColor = Color::black();

  Pixels p = Frame();
  EXPECT_EQ(p.At(150, kH - 150), 0x00ff00ffu);  // the higher canvas covers the lower one
  // The black box is 200 wide and the green one 100, so x = 250 lies on black alone.
  EXPECT_EQ(p.At(250, kH - 150), 0x000000ffu);
  std::uint32_t half = p.At(450, kH - 150);
  int r = static_cast<int>(half >> 24);
  // Half of 255 is 127.5; the margin allows for rounding in the blend.
  EXPECT_NEAR(r, 128, 2);  // half white over black
}

TEST_F(WindowTest, MouseReachesCanvasControlsAndTouchWidgets) {
  Canvas* c = MakeCanvas();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  int clicks = 0;
  Image* buttonImage = Box("Button", c->transform(), {20, 20}, {100, 50}, Color::white());
  buttonImage->gameObject()->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  Image* sliderArea = Box("Slider", c->transform(), {200, 20}, {200, 30}, Color::gray());
  auto* slider = sliderArea->gameObject()->AddComponent<Slider>();
  GameObject* w = GameObject::Create("Widget");
  w->transform()->SetPosition(Vector3(550, 400, 0));  // widgets are placed in screen pixels from the bottom
  auto* sprite = w->AddComponent<UISprite>();
  sprite->takesTouches = true;
  int taps = 0;
  w->AddComponent<UIButton>()->onClick.push_back(EventDelegate{{}, "", [&taps] { ++taps; }});
  // One frame runs before any input, so the new controls have been updated once when the first
  // press arrives.
  Frames(1);

  // Pressed and released between two frames: still a click.
  Click(70, kH - 45);
  Play(3);
  EXPECT_EQ(clicks, 1);

  // A drag along the slider, which spans x 200 to 400. It ends at 390, 190 of 200 pixels along, so
  // a value above 0.8 leaves room for the slider's own margins.
  Mouse(SDL_MOUSEBUTTONDOWN, 210, kH - 35);
  Mouse(SDL_MOUSEMOTION, 300, kH - 35);
  Mouse(SDL_MOUSEMOTION, 390, kH - 35);
  Mouse(SDL_MOUSEBUTTONUP, 390, kH - 35);
  Play(4);
  EXPECT_GT(slider->value(), 0.8f);

  // The widget's position is 400 from the bottom, so it is turned into a distance from the top
  // like the canvas points.
  Click(550, kH - 400);
  Play(3);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(clicks, 1);  // the other presses did not click the button
}

TEST_F(WindowTest, KeysFeedInputArrowAxesAndTheFocusedField) {
  Key(SDLK_UP, true);
  Key(SDLK_SPACE, true);
  Key(SDLK_SPACE, false);  // tapped within one frame: the release waits for the next
  // Same steps as Play(1). Holding the release back is what lets GetKey and GetKeyDown see a tap
  // shorter than a frame.
  window_.PumpEvents();
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.f);
  // Up goes and Left comes in the same frame: one axis must fall back to 0 while the other moves
  // to -1.
  Key(SDLK_UP, false);
  Key(SDLK_LEFT, true);
  Play(1);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);

  Canvas* c = MakeCanvas();
  auto* field = Box("Name", c->transform(), {20, 20}, {200, 40}, Color::white())->gameObject()->AddComponent<InputField>();
  Frames(1);
  // The field spans y 20 to 60 from the bottom, so this click lands on it and gives it the focus
  // that typing needs.
  Click(100, kH - 40);
  Play(3);
  ASSERT_TRUE(field->isFocused());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof text.text.text, "%s", "Bo");
  SDL_PushEvent(&text);
  // The letter key's own press must add nothing, since characters come from the text event. "Bo"
  // less one character is "B"; had the key typed too, an extra letter would be left.
  Key(SDLK_b, true);
  Key(SDLK_BACKSPACE, true);
  Play(1);
  EXPECT_EQ(field->text(), "B");
}

TEST_F(WindowTest, MouseMovesAndTheWheelFeedTheMouseAxesForOneFrame) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  // SDL's y grows downward, so a yrel of -10 is a move up and must read as +1.
  move.motion.x = 300, move.motion.y = 200, move.motion.xrel = 20, move.motion.yrel = -10;
  SDL_PushEvent(&move);
  // The same struct can be changed and pushed again because SDL copies the event on each push.
  move.motion.xrel = 10, move.motion.yrel = 0;
  SDL_PushEvent(&move);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  SDL_PushEvent(&wheel);
  window_.PumpEvents();
  // Moves of 20 and 10 pixels add up to 30, and a tenth of that is 3.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.f) << "a tenth per pixel, summed over the frame";
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.f) << "up the screen is positive";
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  // With no new events this pump has to clear the axes, or one flick of the mouse would go on
  // turning things for ever.
  window_.PumpEvents();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f);
  Input::SetAxis("Mouse X", 0.5f);  // held by a play script: left alone while the mouse rests
  window_.PumpEvents();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
}

// The keypad's Enter shares a key with Return, and a key the engine does not map gives None. No
// window is needed, as the mapping is a plain function.
TEST(InputBridgeKeys, SdlKeysMapToEngineKeys) {
  const std::pair<int, KeyCode> cases[] = {{SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
                                           {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},
                                           {SDLK_F12, KeyCode::F12},       {SDLK_SPACE, KeyCode::Space},
                                           {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_KP_ENTER, KeyCode::Return},
                                           {SDLK_CAPSLOCK, KeyCode::None}};
  for (auto [sdl, key] : cases) EXPECT_EQ(KeyFromSdl(sdl), key) << sdl;
}

}  // namespace
}  // namespace engine::render

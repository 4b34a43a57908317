// The first scene of each front end.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIWidget.h"
#include "game/appflow/arenaloaders/TarvLoadScene.h"
#include "game/appflow/NoInternetPopup.h"
#include "engine/media/AudioSource.h"
#include "engine/media/SoundManager.h"
#include "game/appflow/sceneloader/SceneLoader.h"
#include "game/appflow/settings/DevMode.h"
#include "game/appflow/settings/Fps.h"
#include "game/appflow/settings/LeanLocalization.h"
#include "game/appflow/settings/QualityConsumers.h"
#include "game/appflow/settings/SettingsManager.h"
#include "game/appflow/sound/SkarnSoundManager.h"
#include "game/appflow/startup/LoadingScreen.h"
#include "game/appflow/startup/PluginInitializer.h"
#include "game/services/Analytics.h"
#include "scenes/appflow/AppFlowKit.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"
#include "scenes/services/ServiceObjects.h"

using engine::GameObject;

namespace scenes::appflow {

namespace {

constexpr int kBarWidth = 900, kBarHeight = 36;
// Depth decides what covers what: the overlay's background is at 99, its frame and label at 100
// and its bar at 101, all above the splash at 0 and 1.
constexpr int kOverlayDepth = 100;

// Places a widget by its offset in pixels from the screen's centre, with positive dy upwards: on a
// 1920x1080 screen, an offset of (0, -80) gives (960, 460). The screen size is read once, at the
// time of the call. Each widget starts at the overlay's depth, so callers that need another layer
// set the depth afterwards.
template <class W>
W* Widget(GameObject* parent, const char* name, float dx, float dy, int w, int h) {
  GameObject* g = GameObject::Create(name, parent->transform());
  g->transform()->SetPosition({engine::Screen::width() / 2.f + dx, engine::Screen::height() / 2.f + dy, 0.f});
  auto* widget = g->AddComponent<W>();
  widget->width = w;
  widget->height = h;
  widget->depth = kOverlayDepth;
  return widget;
}

// The persistent overlay: a dark screen, the bar and the "Loading" label with its dots.
LoadingScreen* Overlay() {
  // The host carries the LoadingScreen component and stays active, while only its child "Overlay"
  // is switched off. The component can therefore keep running and show the child when a load
  // begins.
  GameObject* host = GameObject::Create("LoadingScreen");
  GameObject* root = GameObject::Create("Overlay", host->transform());
  auto* back = Widget<engine::UISprite>(root, "Background", 0, 0, engine::Screen::width(), engine::Screen::height());

  back->color = {0.05f, 0.06f, 0.09f, 1.f};
  back->depth = kOverlayDepth - 1;
  // The frame is 8 larger than the bar in both directions and shares its centre, which leaves an
  // even edge of 4 around it.
  auto* frame = Widget<engine::UISprite>(root, "BarFrame", 0, -80, kBarWidth + 8, kBarHeight + 8);

  frame->color = {0.25f, 0.27f, 0.32f, 1.f};
  auto* bar = Widget<engine::UISprite>(root, "Bar", 0, -80, kBarWidth, kBarHeight);

  // A filled sprite shows only a fraction of itself, so progress is a number from 0 to 1 and the
  // bar's size never changes; it starts empty.
  bar->type = engine::UISprite::Type::Filled;
  bar->color = {0.95f, 0.62f, 0.12f, 1.f};
  bar->depth = kOverlayDepth + 1;
  bar->SetFillAmount(0.f);
  auto* label = Widget<engine::UILabel>(root, "Label", 0, 0, 600, 60);
  label->fontSize = 40;
  label->SetText("Loading");
  root->SetActive(false);

  auto* overlay = host->AddComponent<LoadingScreen>();
  overlay->dontDestroy = true;
  overlay->loadingScreen = root;
  overlay->loadingLabel = label;
  overlay->progressBarUI = bar;
  return overlay;
}

// Switches the object off before the caller adds components, so they do not start until the object
// is activated.
GameObject* Inactive(const char* name) {
  GameObject* g = GameObject::Create(name);
  g->SetActive(false);
  return g;
}

// The arena front end's interface sounds, one source each.
void SoundManagerObject() {
  GameObject* host = GameObject::Create("SkarnSoundManager");
  auto* m = host->AddComponent<SkarnSoundManager>();
  // Makes a silent child object, named after its clip, with one source and a clip of 0.3 seconds.
  // The source must not play on awake, or every interface sound would be heard as the boot scene
  // opens.
  auto source = [host](const char* clip) {
    GameObject* g = GameObject::Create(clip, host->transform());
    auto* src = g->AddComponent<engine::AudioSource>();
    src->playOnAwake = false;
    src->clip = engine::AudioClip::Create(clip, 0.3f);
    return engine::Ref<engine::AudioSource>(src);
  };
  m->soundClick = source("click");
  m->soundNot = source("error");
  m->soundCoinsOn = source("coins_on");
  m->soundCoinsOff = source("coins_off");
  m->soundWin = source("win");
  m->soundLose = source("lose");
  m->soundAny = source("any");
  m->soundPickCoin = source("pick_coin");
  // Each slot is a separate source, so up to three effects and two loops can sound at once without
  // cutting each other off.
  for (int i = 0; i < 3; ++i) m->slots.push_back(source("effect"));
  for (int i = 0; i < 2; ++i) m->loopSlots.push_back(source("loop"));
}

// What both front ends keep for the whole run besides their loaders: the toasts, the developer-mode
// switches and the keeper of the localisation object.
void KeptServices() {
  AddToasts();
  GameObject::Create("DevModeManager")->AddComponent<DevModeManager>();
  GameObject::Create("LeanLocalization")->AddComponent<DontDestroyLean>();
}

// A splash label that follows the language, showing its own text where the phrase has none.
void Localized(engine::UILabel* label, const char* phrase) {
  label->gameObject()->AddComponent<LeanLocalizedNGUILabel>()->TranslationName = phrase;
}

// Creates the parts first and PluginInitializer last, because its fields point to the analytics
// object, the advert object, the scene loading object and the overlay. Keep that order when adding
// a service that the initializer has to know.
void BuildArenaBoot(engine::Scene&) {
  // What the player sees while the services start, drawn below the overlay that covers it during the load.
  GameObject* splash = GameObject::Create("Splash");
  auto* back = Widget<engine::UISprite>(splash, "Background", 0, 0, engine::Screen::width(), engine::Screen::height());

  back->color = {0.07f, 0.08f, 0.11f, 1.f};
  back->depth = 0;
  auto* title = Widget<engine::UILabel>(splash, "Title", 0, 120, 900, 100);
  title->fontSize = 72;
  title->depth = 1;
  title->SetText("Crash Game");
  auto* starting = Widget<engine::UILabel>(splash, "Starting", 0, -40, 600, 60);
  starting->fontSize = 40;
  starting->depth = 1;
  starting->SetText("Starting");
  // Both labels already hold their own text at this point, so there is something to show where a
  // phrase is not found.
  Localized(title, "boot.title");
  Localized(starting, "boot.starting");
  LoadingScreen* overlay = Overlay();
  GameObject* fps = GameObject::Create("Fps");
  fps->AddComponent<Fps>();
  auto* settings = GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
  settings->dntDestroyOnLoad = true;
  settings->fpsCounter = fps;
  // Linked after the manager's creation step: shown only where the build asks for the counter.
  fps->SetActive(settings->showFPSRuntime);
  SoundManagerObject();
  KeptServices();

  GameObject* analytics = services::BuildAnalyticsObject();
  // The result is used directly, so the object built above has to carry an Analytics component.
  analytics->GetComponent<Analytics>()->isDebug = true;
  GameObject* ads = services::BuildAdvertObject();
  // TarvLoadScene waits on an inactive object, so loading does not begin with the boot scene but
  // when the object is switched on. The initializer receives it for that purpose below.
  GameObject* loading = Inactive("SceneLoading");
  loading->AddComponent<TarvLoadScene>();

  auto* boot = GameObject::Create("PluginInitializer")->AddComponent<PluginInitializer>();
  boot->dntDestroyOnLoad = true;
  boot->useInitializer = true;
  boot->debug = true;
  boot->AnalitycsObject = analytics;
  boot->AdsManagerObject = ads;
  boot->loadingSceneObject = loading;
  boot->loadingScreen = overlay;
}

// Sets up two loaders side by side: the newer one brings its own canvas, while SceneLoader uses
// the canvas built here, which also holds the age question and the connection message.
void BuildCrashTestBoot(engine::Scene&) {
  KeptServices();
  AddSceneLoader2("Garage");
  GameObject* canvas = MenuCanvas("LoaderCanvas", 50);
  auto [panel, bar] = MenuLoadPanel(canvas);

  GameObject* ageHost = GameObject::Create("AgeConsent");
  GameObject* age = MenuPanel(canvas, "AgeConsentPopup", {900, 420}, false);
  MenuLabel(age, "Question", {0, 100}, "Are you 16 or older?", 40);

  GameObject* popupHost = GameObject::Create("NoInternetPopup");
  // The component sits on a host of its own because the panel it shows starts hidden, and a
  // component on the panel would be inactive too.
  auto* noNet = popupHost->AddComponent<NoInternetPopup>();
  GameObject* noNetPanel = MenuPanel(canvas, "NoInternet", {900, 420}, false);
  MenuLabel(noNetPanel, "Message", {0, 100}, "No internet connection", 40);
  noNet->popup = noNetPanel;
  NoInternetPopup* popupRaw = noNet;
  MenuButton(noNetPanel, "Reconnect", {0, -100}, "Retry", [popupRaw] { popupRaw->Reconnect(); });

  // The loader keeps the canvas with it: its panel and popups serve every later load.
  canvas->SetTag("Untagged");
  auto* loader = GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
  // Passing false keeps the canvas's local layout values instead of recalculating them from its
  // world placement.
  canvas->transform()->SetParent(loader->transform(), false);
  ageHost->transform()->SetParent(loader->transform(), false);
  loader->gameObject()->AddComponent<DynamicResolution>();
  loader->bootSceneName = kCrashTestBoot;
  loader->LoadPanel = panel;
  loader->loadImg = bar;
  loader->AgeConsentPopup = age;
  SceneLoader* raw = loader;
  // The answers are added last because their handlers need the loader, which exists only from here
  // on. Both go through the same call, with true for yes and false for no. Buttons 420 wide,
  // centred at -220 and 220, leave a gap of 20 between them.
  MenuButton(age, "Yes", {-220, -100}, "Yes", [raw] { raw->SetAgeConsentAndContinue(true); });
  MenuButton(age, "No", {220, -100}, "No", [raw] { raw->SetAgeConsentAndContinue(false); });
}

}  // namespace

void RegisterBoot() {
  engine::SceneManager::Register(kArenaBoot, BuildArenaBoot);
}

// Register() calls this just before it registers the arena loading scene, so the build order
// follows from that call.
void RegisterCrashTestBoot() { engine::SceneManager::Register(kCrashTestBoot, BuildCrashTestBoot); }

}  // namespace scenes::appflow

/*
 * Builds ready-wired pieces of the app flow, adverts and sound in the scene under construction:
 * each builder creates or extends objects, adds the game component that runs them and fills in its
 * links. Panels, labels and buttons come from the menu kit. The toasts and the newer loader look
 * for a live instance first and leave it alone, while the other builders add theirs at each call.
 * Camera dragging has two halves: one function makes the touch zone, and another sets the static
 * hook that leads to the chase camera.
 */
#include "scenes/appflow/AppFlowKit.h"

#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/appflow/NoAdsLoaded.h"
#include "game/appflow/SceneLoader2.h"
#include "game/appflow/popups/CanvasLocker.h"
#include "game/appflow/popups/TextNotification.h"
#include "game/appflow/settings/QualityConsumers.h"
#include "game/appflow/sound/GameSoundMixer.h"
#include "game/appflow/sound/SoundPlayer.h"
#include "game/appflow/sound/SoundVolumeController.h"
#include "game/appflow/utilities/CameraDragEventTrigger.h"
#include "game/services/AdsLocker.h"
#include "game/services/AdvertPlacements.h"
#include "game/services/SkarnUtilities.h"
#include "game/services/InterstitialTimer.h"
#include "game/vehicle/camera/VehicleCameraController.h"
#include "scenes/appflow/MenuKit.h"

using engine::GameObject;

namespace scenes::appflow {

namespace {

// A higher order draws on top, so toasts (90) stay readable over the loading panel (80), and both
// cover the crash-test boot canvas (50).
constexpr int kToastOrder = 90, kLoaderOrder = 80;
constexpr float kMusicStartVolume = 0.f;  // the mixer fades each track in

// A persistent canvas the loaders never switch off.
GameObject* KeptCanvas(const std::string& name, int order) {
  GameObject* canvas = MenuCanvas(name, order);
  // MenuCanvas tags its result "canvas"; replacing the tag takes this one out of searches for that
  // tag.
  canvas->SetTag("Untagged");
  return canvas;
}

// The panel starts hidden. Its label must keep the name "Message", because AddToasts finds the
// text by that name.
GameObject* Toast(GameObject* canvas, const std::string& name, engine::Vector2 at, const std::string& text) {
  GameObject* panel = MenuPanel(canvas, name, {1100, 110}, false);
  engine::RectOf(panel)->SetAnchoredPosition(at);
  MenuLabel(panel, "Message", {0, 0}, text, 36);
  return panel;
}

// Anchors on the parent's corners with a zero size delta make the rectangle equal to the parent's
// at every resolution.
GameObject* FullScreen(GameObject* canvas, const std::string& name) {
  GameObject* g = engine::CreateUiObject(name, canvas->transform());
  engine::RectOf(g)->SetAnchors({0, 0}, {1, 1});
  engine::RectOf(g)->SetSizeDelta({0, 0});
  return g;
}

}  // namespace

void AddToasts() {
  // Both components are made together below, so finding either one means the canvas already
  // exists.
  if (NoAdsLoaded::Instance || TextNotification::Instance) return;
  GameObject* canvas = KeptCanvas("ToastCanvas", kToastOrder);
  GameObject* noVideo = Toast(canvas, "NoVideo", {0, -380}, "No video is ready, try again later");
  auto* ads = canvas->AddComponent<NoAdsLoaded>();
  ads->notification = noVideo;
  // The group sits on the toast's panel and not on the shared canvas, so each toast can fade
  // without the other.
  ads->canvasGroup = noVideo->AddComponent<engine::CanvasGroup>();
  GameObject* text = Toast(canvas, "TextToast", {0, -250}, "");
  auto* toast = canvas->AddComponent<TextNotification>();
  toast->notification = text;
  toast->canvasGroup = text->AddComponent<engine::CanvasGroup>();
  toast->message = text->transform()->Find("Message")->gameObject()->GetComponent<engine::Text>();
}

SceneLoader2* AddSceneLoader2(const std::string& garageScene) {
  // An existing loader comes back unchanged, so the argument counts only on the call that creates
  // it: after the crash-test boot passes "Garage", a later call with another scene does not
  // replace it.
  if (SceneLoader2* existing = SceneLoader2::Instance()) return existing;
  GameObject* host = GameObject::Create("SceneLoader2");
  GameObject* canvas = KeptCanvas("LoaderCanvas2", kLoaderOrder);
  // Under the host, the canvas lives exactly as long as the loader that drives its panel and bar.
  canvas->transform()->SetParent(host->transform(), false);
  auto [panel, bar] = MenuLoadPanel(canvas);
  auto* loader = host->AddComponent<SceneLoader2>();
  loader->garageScene = Tamsel::Utils::SceneReference(garageScene);
  loader->loadPanel = panel;
  loader->loadImg = bar;
  return loader;
}

void AddCrashTestLevelServices() { GameObject::Create("InterstitialTimer")->AddComponent<InterstitialTimer>(); }

void AddQualityFarClip(GameObject* camera) { camera->AddComponent<CameraDistanceDependsQuality>(); }

void AddAdvertGates() {
  GameObject::Create("AdsLocker")->AddComponent<AdsLocker>();
  GameObject::Create("SkarnUtilities")->AddComponent<SkarnUtilities>();
}

void AddCanvasLocker(GameObject* canvas) {
  // Later siblings lie on top, so the lock covers what the canvas holds at the time of this call.
  GameObject* lock = FullScreen(canvas, "CanvasLocker");
  // Invisible, but it takes every touch while it is on.
  lock->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  lock->AddComponent<CanvasLocker>();
}

GameObject* AddErrorSoundButton(GameObject* parent, const std::string& name, engine::Vector2 at,
                                const std::string& caption) {
  GameObject* button = MenuButton(parent, name, at, caption, nullptr);
  auto* sound = button->AddComponent<ErrorSound>();
  // The lambda holds a raw pointer to the component, so the component is also passed as the
  // listener's target.
  button->GetComponent<engine::Button>()->onClick.AddListener(sound, [sound] { sound->OnClick(); });
  return button;
}

void AddBannerSafeArea(GameObject* layout) { layout->AddComponent<BannerSafeArea>(); }

GameObject* AddAdmixPlacement(GameObject* parent, engine::Vector2 at) {
  GameObject* placement = MenuPanel(parent, "AdmixPlacement", {300, 160}, true);
  engine::RectOf(placement)->SetAnchoredPosition(at);
  MenuLabel(placement, "Title", {0, 0}, "Crash Game", 32);
  // The source goes on before CheckAdmix, so it is already there when that component starts.
  auto* jingle = placement->AddComponent<engine::AudioSource>();
  jingle->clip = engine::AudioClip::Create("admix_jingle", 2.f);
  jingle->loop = true;
  placement->AddComponent<CheckAdmix>();
  return placement;
}

void AddAdsLabel(GameObject* button) {
  GameObject* marker = engine::CreateUiObject("AdsLabel", button->transform());
  // On a standard menu button, 80 high, an offset of 50 puts the marker's centre 10 above the top
  // edge.
  engine::RectOf(marker)->SetAnchoredPosition({0, 50});
  marker->AddComponent<AdsLabel>();
}

AdsByTimer* AddAdsByTimer(GameObject* hud, GameObject* repair, GameObject* freeMoney, GameObject* reward) {
  GameObject* banner = MenuPanel(hud, "AdsCountdown", {700, 100}, false);
  engine::RectOf(banner)->SetAnchoredPosition({0, 300});
  engine::Text* first = MenuLabel(banner, "Countdown", {0, 10}, "Advert in", 32);
  engine::Text* second = MenuLabel(banner, "Seconds", {0, -30}, "", 32);
  // The timer sits on the HUD and not on the banner: the banner starts hidden, and a component on
  // it would be inactive along with it.
  auto* timer = hud->AddComponent<AdsByTimer>();
  timer->countdownBanner = banner;
  timer->countdownLabel = first->gameObject();
  timer->countdownLabel2 = second->gameObject();
  timer->repairButton = repair;
  timer->freeMoneyButton = freeMoney;
  timer->rewardButton = reward;
  return timer;
}

GameSoundMixer* AddGameSoundMixer(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                  std::shared_ptr<engine::AudioClip> battleClip) {
  GameObject* g = GameObject::Create("GameSoundMixer");
  auto* source = g->AddComponent<engine::AudioSource>();
  // The mixer decides what plays and when, so the source must not start by itself.
  source->playOnAwake = false;
  source->SetVolume(kMusicStartVolume);
  auto* mixer = g->AddComponent<GameSoundMixer>();
  mixer->audioSource = source;
  mixer->clips = clips;
  mixer->battleClip = std::move(battleClip);
  return mixer;
}

SoundPlayer* AddSoundPlayer() {
  GameObject* g = GameObject::Create("SoundPlayer");
  auto* oneShot = g->AddComponent<engine::AudioSource>();
  oneShot->playOnAwake = false;
  // The looping sound gets a source of its own on a child object, so stopping it or changing its
  // clip does not cut off one-shot sounds.
  auto* loop = GameObject::Create("Loop", g->transform())->AddComponent<engine::AudioSource>();
  loop->playOnAwake = false;
  auto* player = g->AddComponent<SoundPlayer>();
  player->oneShotSoundsSource = oneShot;
  player->loopSoundSource = loop;
  player->sources = {oneShot, loop};
  return player;
}

CameraDragEventTrigger* AddCameraDragZone(GameObject* canvas) {
  GameObject* zone = FullScreen(canvas, "CameraDrag");
  // A touch needs a graphic to hit, so the zone carries a fully transparent image.
  zone->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  // The zone lies under the HUD's buttons, which keep their own touches.
  zone->transform()->SetSiblingIndex(0);
  return zone->AddComponent<CameraDragEventTrigger>();
}

void InstallChaseCameraDrag() {
  // The hook is a static function that looks the camera up each time it is called, so it can be
  // installed before any camera exists; with no camera it returns an empty optional.
  CameraDragEventTrigger::chaseCamera = []() -> std::optional<ChaseCameraDrag> {
    VehicleCameraController* cam = VehicleCameraController::Instance();
    if (!cam) return std::nullopt;
    // The three handlers keep a checked reference instead of the raw pointer. If the camera is
    // destroyed between the start and the end of a drag, the remaining events do nothing.
    engine::Ref<VehicleCameraController> c = cam;
    return ChaseCameraDrag{[c](engine::PointerEventData& e) {
                             if (c) c->BeginDrag(&e);
                           },
                           [c](engine::PointerEventData& e) {
                             if (c) c->OnDrag(&e);
                           },
                           [c](engine::PointerEventData& e) {
                             if (c) c->EndDrag(&e);
                           }};
  };
}

}  // namespace scenes::appflow

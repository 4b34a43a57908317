#pragma once
// One-call builders of the app-flow and advert pieces that other scenes hold: each adds one piece, styled
// from the shared tables, to the scene being built.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/media/AudioClip.h"

class AdsByTimer;
class CameraDragEventTrigger;
class GameSoundMixer;
class SceneLoader2;
class SoundPlayer;

namespace scenes::appflow {

// The persistent toasts ("no video is ready" and the text toast) on a canvas of their own; the first
// call of a run makes them, later calls add nothing.
void AddToasts();
// The persistent newer scene loader with its loading panel and bar; `garageScene` is what it opens
// from build scene 0. Adds nothing where one exists.
SceneLoader2* AddSceneLoader2(const std::string& garageScene);
// The crash-test front end's per-scene advert hooks.
void AddCrashTestLevelServices();
// The far clipping distance of the camera on `camera` follows the graphics level.
void AddQualityFarClip(engine::GameObject* camera);

// Arena menus and HUD.
// The interstitial pacer and the utilities of the reward buttons (both keep the first copy of a run).
void AddAdvertGates();
// A touch lock over the whole canvas, switched on by popup buttons for 0.2 s.
void AddCanvasLocker(engine::GameObject* canvas);
// A button that only plays the error sound (for an action that is not allowed).
engine::GameObject* AddErrorSoundButton(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                        const std::string& caption);
// The layout under `layout` takes the space of the bottom banner the game never shows.
void AddBannerSafeArea(engine::GameObject* layout);
// The in-level advert placement: removed by the remote switch "ShowAdmixAds", silent otherwise.
engine::GameObject* AddAdmixPlacement(engine::GameObject* parent, engine::Vector2 at);
// The advert marker of a reward button; it hides itself.
void AddAdsLabel(engine::GameObject* button);
// The HUD's advert countdown over the HUD's repair, free-money and reward buttons (any may be null).
AdsByTimer* AddAdsByTimer(engine::GameObject* hud, engine::GameObject* repair, engine::GameObject* freeMoney,
                          engine::GameObject* reward);
// The level's self-running music.
GameSoundMixer* AddGameSoundMixer(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                  std::shared_ptr<engine::AudioClip> battleClip = nullptr);
// The player of the clips of the resource folder "Sounds".
SoundPlayer* AddSoundPlayer();
// A full-screen area of `canvas` whose drags turn the chase camera.
CameraDragEventTrigger* AddCameraDragZone(engine::GameObject* canvas);

// Lets the drag zones reach the chase camera of the car code.
void InstallChaseCameraDrag();

}  // namespace scenes::appflow

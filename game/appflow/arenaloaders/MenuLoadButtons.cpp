/*
 * Menu buttons on either side of a level: a tile hands its index to Tervo::SceneLoader, and the
 * back button stores the menu as the next scene, opens the loading scene and leaves an online
 * match.
 */
#include "game/appflow/arenaloaders/MenuLoadButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Scene.h"
#include "engine/media/Device.h"
#include "game/appflow/arenaloaders/SceneNames.h"
#include "engine/net/RoomService.h"
#include "game/appflow/arenaloaders/TervoSceneLoader.h"
#include "game/appflow/online/OnlineMatch.h"

void ModeMap::ClickMe() {
  engine::QualitySettings::SetPixelLightCount(0);
  if (Tervo::SceneLoader::Instance) Tervo::SceneLoader::Instance->LoadLocation(index);
}

void LoadLevelOnClick::Awake() {
  button_ = gameObject()->GetComponent<engine::Button>();
  // The id is kept so that OnDestroy can detach the lambda, which captures a plain this and must
  // not outlive the component.
  if (button_) listener_ = button_->onClick.AddListener([this] { OnClick(); });
}

void LoadLevelOnClick::OnDestroy() {
  if (button_) button_->onClick.RemoveListener(listener_);
}

void LoadLevelOnClick::OnClick() {
  // The name acts only as a switch: when empty no scene is loaded, but the online match below is
  // still left.
  if (!levelName.empty()) {
    // Always the menu, whatever the scene set here names.
    engine::PlayerPrefs::SetString(ArenaScenes::kSceneNameKey, ArenaScenes::kMenu);
    engine::SceneManager::LoadScene(ArenaScenes::kLoadingBetween);
  }
  if (OnlineMatch::IsMultiplayer()) {
    OnlineMatch::SwitchToSinglePlayer();
    engine::net::RoomService::Client().Disconnect();
  }
}

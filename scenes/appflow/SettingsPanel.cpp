// The arena menu's settings panel: graphics quality, physics step, language, vibration and the sound
// and music switches, each persisting under its own key.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/appflow/popups/OpenUrl.h"
#include "game/appflow/settings/SettingsQuality.h"
#include "game/appflow/settings/VibrationController.h"
#include "game/appflow/sound/SoundVolumeController.h"
#include "game/foundation/utils/BuildSettings.h"
#include "scenes/appflow/AppFlowScenes.h"
#include "scenes/appflow/MenuKit.h"

using engine::GameObject;

namespace scenes::appflow {

namespace {

// Labels at one place of which the picker shows one.
std::vector<engine::Ref<GameObject>> Markers(GameObject* parent, const std::string& prefix, float y,
                                             const std::vector<std::string>& names) {
  // The labels share one position, so they would overlap if more than one stayed on. The index in
  // the returned list is the index of the choice, so names must be given in the order the picker
  // steps through.
  std::vector<engine::Ref<GameObject>> out;
  for (size_t i = 0; i < names.size(); ++i) {
    out.emplace_back(MenuLabel(parent, prefix + std::to_string(i), {0, y}, names[i], 36)->gameObject());
  }
  return out;
}

// An on and an off look at one place.
std::pair<GameObject*, GameObject*> Switch(GameObject* parent, const std::string& name, float y) {
  // Neither look is hidden here; the controller that receives the pair decides which one shows.
  // The pair comes back as on, then off, and callers unpack it in that order.
  GameObject* on = MenuLabel(parent, name + "On", {180, y}, "on", 36)->gameObject();
  GameObject* off = MenuLabel(parent, name + "Off", {180, y}, "off", 36)->gameObject();
  return {on, off};
}

}  // namespace

// The panel is created switched off and returned to the caller, who opens it with SetActive(true).
// The components are therefore filled in while the panel is still hidden.
GameObject* AddSettingsPanel(GameObject* canvas) {
  GameObject* panel = MenuPanel(canvas, "Settings", {1500, 900}, false);
  // Over whatever the menu adds to its canvas after the panel.
  auto* layer = panel->AddComponent<engine::Canvas>();
  // The panel sorts by its own order instead of its place in the hierarchy, one above the menu's
  // canvas: 0 there gives 1 here. The object passed in must carry a Canvas, because its order is
  // read without a check.
  layer->overrideSorting = true;
  layer->SetSortingOrder(canvas->GetComponent<engine::Canvas>()->sortingOrder() + 1);
  MenuLabel(panel, "Title", {0, 380}, "Settings", 48);

  auto* quality = panel->AddComponent<SettingsQuality>();
  quality->qualityNames = Markers(panel, "Quality", 250, {"quality: low", "quality: medium", "quality: high"});
  quality->timeNames = Markers(panel, "Physics", 140, {"physics: 0.03 s", "physics: 0.02 s", "physics: 0.01 s"});
  // Parallel to timeNames: entry i is the step that label i announces, so "physics: 0.02 s" at
  // index 1 goes with 0.02f. Add, remove or reorder entries in both lists together.
  quality->times = {0.03f, 0.02f, 0.01f};
  // The step is not applied when the panel opens: show the first choice until one is picked.
  for (size_t i = 1; i < quality->timeNames.size(); ++i) quality->timeNames[i]->SetActive(false);
  // The handlers hold a plain pointer. It stays valid because the component sits on the same panel
  // as the buttons that use it.
  SettingsQuality* q = quality;
  MenuButton(panel, "QualityLeft", {-500, 250}, "<", [q] { q->BtnLeftQuality(); });
  MenuButton(panel, "QualityRight", {500, 250}, ">", [q] { q->BtnRightQuality(); });
  MenuButton(panel, "PhysicsLeft", {-500, 140}, "<", [q] { q->BtnLeftPhysics(); });
  MenuButton(panel, "PhysicsRight", {500, 140}, ">", [q] { q->BtnRightPhysics(); });

  auto* language = panel->AddComponent<SettingsLanguage>();
  SettingsLanguage* l = language;
  MenuLabel(panel, "Language", {0, 30}, "language", 36);
  MenuButton(panel, "LanguageLeft", {-500, 30}, "<", [l] { l->BtnLeft(); });
  MenuButton(panel, "LanguageRight", {500, 30}, ">", [l] { l->BtnRight(); });

  auto* vibration = panel->AddComponent<VibrationController>();
  auto [vOn, vOff] = Switch(panel, "Vibration", -80);
  vibration->on = vOn;
  vibration->off = vOff;
  VibrationController* v = vibration;
  MenuButton(panel, "VibrationToggle", {-250, -80}, "vibration", [v] { v->PublicOnClick(); });

  auto* sound = panel->AddComponent<SoundVolumeController>();
  auto [sOn, sOff] = Switch(panel, "Sound", -190);
  auto [mOn, mOff] = Switch(panel, "Music", -300);
  // One component runs both switches, so it needs both pairs, and the two toggle buttons below
  // differ only in the handler they call.
  sound->on = sOn;
  sound->off = sOff;
  sound->musicOn = mOn;
  sound->musicOff = mOff;
  SoundVolumeController* s = sound;
  MenuButton(panel, "SoundToggle", {-250, -190}, "sound", [s] { s->PublicOnClick(); });
  MenuButton(panel, "MusicToggle", {-250, -300}, "music", [s] { s->PublicOnClickMusic(); });

  // The button is made without a callback because its handler needs the OpenUrl component, which
  // can only be added once the button object exists.
  GameObject* privacy = MenuButton(panel, "Privacy", {500, -300}, "Privacy", nullptr);
  auto* link = privacy->AddComponent<OpenUrl>();
  link->andoidURL = BuildSettings::PrivacyPolicyUrl();
  privacy->GetComponent<engine::Button>()->onClick.AddListener(link, [link] { link->OnClick(); });

  // Closing only hides the panel; its components and labels stay alive for the next opening.
  MenuButton(panel, "Close", {0, -400}, "Close", [panel] { panel->SetActive(false); });
  return panel;
}

}  // namespace scenes::appflow

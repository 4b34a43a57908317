/*
 * Repaints a car by replacing its damage body material with a skinned copy. GetSkin only reads the
 * stored index into carSkin; the caller passes an index to ApplySkin, which does the painting.
 */
#include "game/vehicle/gamemode/OnlineSkinner.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/media/MeshRenderer.h"
#include "game/vehicle/disassemblecars/DisassembleManager.h"

void OnlineSkinner::GetSkin(int carIndex) {
  carSkin = engine::PlayerPrefs::GetInt("Car" + std::to_string(carIndex) + "_Skin", 0);
}

void OnlineSkinner::ApplySkin(int skinIndex) {
  auto* manager = GetComponent<DisassembleManager>();
  if (!manager || !manager->BodyProgDamageMaterial) return;
  // A stored index the car has no skin for (a corrupted or foreign value) leaves its paint as it is.
  if (skinIndex < 0 || skinIndex >= static_cast<int>(skins.size())) {
    engine::Debug::LogWarning("[OnlineSkinner] " + gameObject()->name() + " has no skin " + std::to_string(skinIndex));
    return;
  }
  const std::shared_ptr<engine::Material> original = manager->BodyProgDamageMaterial;
  // Cloned because the material may be shared: painting the original would recolour everything
  // else that uses it.
  std::shared_ptr<engine::Material> copy = original->Clone();
  const Skin& skin = skins[static_cast<size_t>(skinIndex)];
  copy->SetTexture("_MainTex", skin.texture);
  copy->SetColor("_ColorPaint", skin.color);
  for (auto* r : GetComponentsInChildren<engine::MeshRenderer>(true)) {
    for (auto& m : r->sharedMaterials) {
      // Matched by pointer, so slots with other materials, such as glass, keep theirs.
      if (m == original) m = copy;
    }
  }
  // The manager must hold the copy now in the slots; otherwise a second ApplySkin would look for
  // the old material and repaint nothing.
  manager->BodyProgDamageMaterial = copy;
  initialised = true;
}

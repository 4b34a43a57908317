/*
 * Fits a scene to the play mode as it wakes, and to the stored quality level one frame after its
 * start. Null entries in the switcher's two lists are skipped.
 */
#include "game/multiplayer/session/ModeObjects.h"

#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/media/ParticleSystem.h"
#include "game/multiplayer/MultiplayerExtensions.h"

void DestroyIfGameMode::Awake() {
  if (MultiplayerPartyController::Mode() == modeToDestroy) engine::Destroy(gameObject());
}

void GameModeGameObjectSwitcher::Awake() {
  bool online = MultiplayerExtensions::IsMultiplayer();
  for (auto& g : singlePlayerObjects) {
    if (g) g->SetActive(!online);
  }
  for (auto& g : multiplayerObjects) {
    if (g) g->SetActive(online);
  }
}

void GameModeGameObjectSwitcher::Start() {
  // A player with no stored level counts as 2, so the thinning runs.
  int quality = engine::PlayerPrefs::GetInt("CurrentQuality", 2);
  if (quality <= 2) StartCoroutine(ThinParticles(quality));
}

engine::Routine GameModeGameObjectSwitcher::ThinParticles(int quality) {
  co_await engine::NextFrame{};
  // Below level 2 each effect found is switched off; at exactly 2 only names holding one of the
  // listed parts survive. "Exhaust_L" stays, because "haust" matches whatever the case of the
  // first letter.
  for (auto* ps : engine::FindObjectsOfType<engine::ParticleSystem>()) {
    if (quality < 2) {
      ps->gameObject()->SetActive(false);
    } else {
      // Exhausts, boosts, glows and fire loops stay.
      const std::string& n = ps->gameObject()->name();
      bool keep = false;
      for (const char* part : {"haust", "Boost", "Glow", "Fire_Loop"}) keep |= n.find(part) != std::string::npos;
      if (!keep) ps->gameObject()->SetActive(false);
    }
    if (ps->main.maxParticles > kMaxParticles) ps->main.maxParticles = kMaxParticles;
  }
}

/*
 * Answers questions about the online match by forwarding to one installed hooks object. The other
 * queries go through IsMultiplayer first, which covers the null pointer, so they can then use
 * g_hooks directly.
 */
#include "game/appflow/online/OnlineMatch.h"

#include "engine/core/GameObject.h"
#include "engine/net/NetworkedView.h"

namespace OnlineMatch {
namespace {
OnlineMatchHooks* g_hooks = nullptr;
}

// The pointer is not owned, so the hooks must stay alive until others, or null, are installed.
void Install(OnlineMatchHooks* hooks) { g_hooks = hooks; }

bool IsMultiplayer() { return g_hooks && g_hooks->IsMultiplayer(); }

bool IsFreeRide() { return IsMultiplayer() && g_hooks->ModeInMultiplayer() == OnlineMatchHooks::Kind::FreeRide; }

bool IsDerby() { return IsMultiplayer() && g_hooks->ModeInMultiplayer() == OnlineMatchHooks::Kind::Derby; }

bool IsControlledByMe(const engine::Component* behaviour) {
  if (!IsMultiplayer()) return true;
  if (!behaviour) return false;
  auto* view = behaviour->GetComponentInParent<engine::net::NetworkedView>(true);
  // Online, an object without a networked view counts as not controlled here.
  return view && view->IsMine();
}

void SwitchToSinglePlayer() {
  if (IsMultiplayer()) g_hooks->SwitchToSinglePlayer();
}

}  // namespace OnlineMatch

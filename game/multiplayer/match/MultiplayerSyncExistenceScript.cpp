/*
 * Records which marked scene objects are gone and exchanges that list through room events. A dying
 * marker reports to Instance, which stores its slot index in _ids; on request, or after a player
 * joins, SendDestroyed sends _ids to the others. The receiver checks the list in ApplyDestroyed
 * and destroys the same slots. An index is the only identity sent, so the scene list must have the
 * same order on every device.
 */
#include "game/multiplayer/match/MultiplayerSyncExistenceScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/appflow/online/OnlineEventCode.h"
#include "game/multiplayer/MultiplayerExtensions.h"

namespace net = engine::net;

void SyncExistenceMultiplayerObject::OnDestroy() {
  if (MultiplayerSyncExistenceScript::Instance) MultiplayerSyncExistenceScript::Instance->OnObjectDestroyed(this);
}

void MultiplayerSyncExistenceScript::Awake() {
  // Offline every marked object simply lives and dies on this device.
  if (!MultiplayerExtensions::IsMultiplayer()) {
    // Only the marker components are destroyed here; the objects that carry them stay.
    for (auto& marker : syncExistenceMultiplayerObjects) {
      if (marker) engine::Destroy(marker.get());
    }
    engine::Destroy(this);
    return;
  }
  Instance = this;
  _ids.clear();
  const net::Room* room = Client().CurrentRoom();
  if (room && room->PlayerCount() > 1) {
    Client().RaiseEvent(static_cast<uint8_t>(OnlineEventCode::DestroyedObjectsRequest), net::Value(),
                        net::ReceiverGroup::Others);
  }
}

void MultiplayerSyncExistenceScript::OnDestroy() {
  OnlineCallbacks::OnDestroy();
  // Another instance may have taken over Instance by now, and its registration must stay.
  if (Instance.get() == this) Instance = nullptr;
}

void MultiplayerSyncExistenceScript::OnObjectDestroyed(const SyncExistenceMultiplayerObject*) {
  // A marker on its way out no longer answers to its reference, which only tells that it was destroyed;
  // any slot in that state is the one going now (earlier ones were emptied as they went).
  for (size_t i = 0; i < syncExistenceMultiplayerObjects.size(); ++i) {
    if (syncExistenceMultiplayerObjects[i].WasDestroyed()) {
      _ids.push_back(static_cast<int>(i));
      // The slot is emptied, not erased, because erasing would shift the indices of all later
      // objects.
      syncExistenceMultiplayerObjects[i] = nullptr;
    }
  }
}

void MultiplayerSyncExistenceScript::OnPlayerEnteredRoom(const net::Player&) { StartCoroutine(SendLater(2.f)); }

engine::Routine MultiplayerSyncExistenceScript::SendLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // The list is read after the wait, so objects destroyed in the meantime are included.
  SendDestroyed();
}

void MultiplayerSyncExistenceScript::SendDestroyed() {
  net::Value::Array ids;
  for (int id : _ids) ids.emplace_back(id);
  Client().RaiseEvent(static_cast<uint8_t>(OnlineEventCode::DestroyedObjects), net::Value(std::move(ids)),
                      net::ReceiverGroup::Others);
}

void MultiplayerSyncExistenceScript::OnEvent(uint8_t code, const net::Value& payload, int senderActor) {
  switch (static_cast<OnlineEventCode>(code)) {
    case OnlineEventCode::DestroyedObjectsRequest: SendDestroyed(); break;
    case OnlineEventCode::DestroyedObjects: ApplyDestroyed(payload, senderActor); break;
    default: break;
  }
}

void MultiplayerSyncExistenceScript::ApplyDestroyed(const net::Value& payload, int senderActor) {
  // Several players may answer the same request; the first valid list wins. A rejected list leaves
  // the flag unset, so a later one can still be applied.
  if (_isSynced) return;
  if (!payload.IsArray()) {
    engine::Debug::LogWarning("[MultiplayerSyncExistenceScript] dropped a list of destroyed objects from player " +
                              std::to_string(senderActor) + " that is not a list");
    return;
  }
  // Every index is checked against our own list: a peer names only objects this map has.
  std::vector<int> ids;
  // The whole list is checked before anything is destroyed: with 4 slots, the list 1, 4 is dropped
  // at 4 and object 1 stays.
  for (const net::Value& v : payload.AsArray()) {
    const int64_t i = v.IsInt() ? v.AsInt() : -1;
    if (i < 0 || i >= static_cast<int64_t>(syncExistenceMultiplayerObjects.size())) {
      engine::Debug::LogWarning("[MultiplayerSyncExistenceScript] dropped a list of destroyed objects from player " +
                                std::to_string(senderActor) + " naming an object this map does not have");
      return;
    }
    ids.push_back(static_cast<int>(i));
  }
  _isSynced = true;
  _ids = ids;
  for (int i : ids) {
    auto& slot = syncExistenceMultiplayerObjects[static_cast<size_t>(i)];
    // The slot is empty if the object is already gone here or the list names the index twice.
    if (!slot) continue;
    engine::GameObject* object = slot->gameObject();
    // Emptied before Destroy so that OnObjectDestroyed does not find this slot and add its index
    // to _ids again.
    slot = nullptr;
    engine::Destroy(object);
  }
}

#pragma once
// One-byte codes of the room's custom events. Codes 0 to 4 and above 14 are not used.
enum class OnlineEventCode : unsigned char {
  ChatMessage = 5,
  DestroyedObjects = 6,
  DestroyedObjectsRequest = 7,
  CarHealthRequest = 8,
  ReadyStatusRequest = 9,
  ReadyStatus = 10,
  HostForceStart = 11,
  SceneLoaded = 12,
  MasterHandover = 13,
  KickPlayer = 14,
};

/*
 * Counts ENet's users under a mutex: the first Acquire initialises the library, the last Release
 * shuts it down, and a failed start counts nobody.
 */
#include "engine/net/EnetLibrary.h"

#include <enet/enet.h>

#include <mutex>

namespace engine::net {
namespace {
std::mutex g_mutex;
int g_users = 0;
}  // namespace

bool EnetLibrary::Acquire() {
  std::lock_guard lock(g_mutex);
  if (g_users == 0 && enet_initialize() != 0) return false;
  ++g_users;
  return true;
}

void EnetLibrary::Release() {
  std::lock_guard lock(g_mutex);
  if (g_users > 0 && --g_users == 0) enet_deinitialize();
}

}  // namespace engine::net

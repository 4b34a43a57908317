/*
 * Holds the process's one room client and, when no server address is set, a local room server,
 * both created on first use. Client hooks ServiceOnce into the loop's afterUpdate, which then
 * pumps the client; Settings tells where to connect.
 */
#include "engine/net/RoomService.h"

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/RuntimeEpoch.h"
#include "engine/core/Text.h"

namespace engine::net {
namespace {

struct State {
  std::string host;
  uint16_t port = 0;
  std::string appVersion;
  int requestWaitMs = 250;
  std::unique_ptr<RoomClient> client;
  std::unique_ptr<RoomServer> server;
  bool startupHooked = false;
  RuntimeEpoch epoch;
};

State& S() {
  static State s;
  return s;
}

// With the default of 250, an unanswered request can hold the frame for about 250 ms in waits of
// up to 2 ms; 0 turns the waiting off.
void ServiceOnce() {
  State& s = S();
  if (!s.client) return;
  s.client->Service(0);
  // Headless frames may be far shorter than a round trip: wait here for an answer under way.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(s.requestWaitMs);
  while (s.requestWaitMs > 0 && s.client->HasPendingRequest() && std::chrono::steady_clock::now() < end) {
    s.client->Service(2);
  }
}

void HookLoop() {
  State& s = S();
  if (s.epoch.Renewed()) Loop::afterUpdate().Add(ServiceOnce);
  if (!s.startupHooked) {
    s.startupHooked = true;
    Loop::AddStartupHook([] {
      if (S().epoch.Renewed()) Loop::afterUpdate().Add(ServiceOnce);
    });
  }
}

}  // namespace

void RoomService::SetServerAddress(const std::string& host, uint16_t port) {
  S().host = host;
  S().port = port;
}

bool RoomService::ParseAddress(const std::string& text, std::string* host, uint16_t* port) {
  // The last colon splits the text, so "myhost:7000" gives myhost and 7000. On failure the outputs
  // stay untouched.
  size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  int32_t p = 0;
  if (!text::TryParseInt(std::string_view(text).substr(colon + 1), p) || p < 1 || p > 65535) return false;
  *host = text.substr(0, colon);
  *port = static_cast<uint16_t>(p);
  return true;
}

RoomClient& RoomService::Client() {
  State& s = S();
  if (!s.client) s.client = std::make_unique<RoomClient>();
  HookLoop();
  return *s.client;
}

RoomServer* RoomService::LocalServer() { return S().server.get(); }

ClientSettings RoomService::Settings() {
  State& s = S();
  ClientSettings c;
  c.appVersion = s.appVersion;
  if (!s.host.empty()) {
    c.host = s.host;
    c.port = s.port;
    return c;
  }
  if (!s.server) {
    ServerSettings ss;
    ss.bindHost = "127.0.0.1";
    ss.port = 0;
    auto server = std::make_unique<RoomServer>(ss);
    std::string error;
    // The port is bound before StartThread returns, so it can be read below. After a failure the
    // port stays 0 and the next call tries again.
    if (server->StartThread(&error)) {
      s.server = std::move(server);
    } else {
      Debug::LogError("[RoomService] cannot start the local room server: " + error);
    }
  }
  c.host = "127.0.0.1";
  c.port = s.server ? s.server->port() : 0;
  return c;
}

void RoomService::SetRequestWaitMs(int ms) { S().requestWaitMs = ms < 0 ? 0 : ms; }
void RoomService::SetAppVersion(const std::string& version) { S().appVersion = version; }

// Ends the local server's thread through its destructor. References from Client and LocalServer
// become invalid; appVersion and the startup hook stay.
void RoomService::ResetForTests() {
  State& s = S();
  s.client.reset();
  s.server.reset();
  s.host.clear();
  s.port = 0;
  s.requestWaitMs = 250;
}

}  // namespace engine::net

/*
 * Talks to the server through ENet directly, without the client class and its checks. The
 * constructor connects, Send queues packets, and Pump runs the host so that they go out and
 * replies come in. One flag, set on connecting and cleared when Pump sees a disconnection, decides
 * whether Send does anything.
 */
#pragma once
// A bare ENet peer that sends whatever bytes a test gives it, to play a hostile or broken client.
#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/EnetLibrary.h"
#include "engine/net/Wire.h"

namespace engine::net::test {

class RawPeer {
 public:
  // Blocks for up to two seconds. A timeout raises no error, so the caller has to look at
  // connected().
  explicit RawPeer(uint16_t port) {
    EnetLibrary::Acquire();
    host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    ENetAddress a{};
    enet_address_set_host(&a, "127.0.0.1");
    a.port = port;
    peer_ = enet_host_connect(host_, &a, kChannelCount, 0);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    ENetEvent ev;
    while (!connected_ && std::chrono::steady_clock::now() < end) {
      if (enet_host_service(host_, &ev, 10) > 0 && ev.type == ENET_EVENT_TYPE_CONNECT) connected_ = true;
    }
  }
  ~RawPeer() {
    // Destroying the host also frees its peer, and it has to happen before the library is
    // released.
    if (host_) enet_host_destroy(host_);
    EnetLibrary::Release();
  }
  bool connected() const { return connected_; }
  void Send(const Bytes& data, uint8_t channel = kControlChannel, bool reliable = true) {
    if (!connected_) return;
    ENetPacket* p = enet_packet_create(data.data(), data.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet takes over the packet only when the send succeeds, so a refused one is still ours to
    // destroy.
    if (enet_peer_send(peer_, channel, p) != 0) enet_packet_destroy(p);
  }
  void Hello(const std::string& nick) { Send(Writer(Op::Hello, 3).Str(nick).Str("1.0").Str("raw-" + nick).Take()); }
  // Services for a while; counts what came back and notes a disconnection.
  void Pump(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    ENetEvent ev;
    while (std::chrono::steady_clock::now() < end) {
      while (host_ && enet_host_service(host_, &ev, 2) > 0) {
        if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
          ++received;
          // A received packet belongs to the receiver and would leak without this.
          enet_packet_destroy(ev.packet);
        } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
          disconnected = true;
          connected_ = false;
        }
      }
    }
  }
  int received = 0;
  bool disconnected = false;

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  bool connected_ = false;
};

}  // namespace engine::net::test

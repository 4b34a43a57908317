// Car state relayed by the room server on loopback: 100 rooms of 8 clients, each client sending its
// car's state at 20 Hz to the other seven. The same traffic through a bare ENet relay (no encoding,
// no checks) in the same run is the yardstick. Reports the relay latency (send to receipt, median and
// 99th percentile) of both and the room server's CPU time per room.
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/EnetLibrary.h"
#include "engine/net/RoomClient.h"
#include "engine/net/RoomServer.h"

namespace {

namespace net = engine::net;
using Clock = std::chrono::steady_clock;

constexpr int kRooms = 100;
constexpr int kPerRoom = 8;
constexpr int kClients = kRooms * kPerRoom;
constexpr double kRateHz = 20;
constexpr double kWarmSeconds = 0.5;
// At full rate 800 clients send 16,000 states a second, each to seven others, so three seconds
// give about 336,000 samples.
constexpr double kMeasureSeconds = 3.0;
constexpr int kThreads = 8;
constexpr size_t kStateBytes = 48;  // position, rotation, velocity, inputs

int64_t NowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

// Counts the calling thread's CPU time only, so the server's cost must be read from within the
// server thread.
double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// The send time fills the first eight bytes and the rest is filler. Sender and receiver live in
// one process and read the same steady clock, so the receiver can subtract the stamp directly.
net::Bytes StateStamped() {
  net::Bytes b(kStateBytes, 0x5a);
  int64_t t = NowNs();
  std::memcpy(b.data(), &t, sizeof t);
  return b;
}

// Copies the bytes out instead of casting the pointer, since a payload need not be aligned for a
// 64-bit read. Fewer than eight bytes give 0.
int64_t StampOf(const uint8_t* data, size_t size) {
  int64_t t = 0;
  if (size >= sizeof t) std::memcpy(&t, data, sizeof t);
  return t;
}

struct Result {
  double medianUs = 0, p99Us = 0, serverCpuUsPerRoomSecond = 0;
  size_t samples = 0;
};

// Merges the threads' samples and picks percentiles by index after sorting: of 1,000 samples, the
// median is at 500 and the 99th percentile at 990. CPU seconds become microseconds per room and
// second of play, so 0.6 s over 100 rooms and 3 s gives 2,000. With no samples every figure stays
// 0.
Result Summarise(std::vector<std::vector<double>>& perThread, double serverCpu) {
  std::vector<double> all;
  for (auto& v : perThread) all.insert(all.end(), v.begin(), v.end());
  Result r;
  r.samples = all.size();
  if (all.empty()) return r;
  std::sort(all.begin(), all.end());
  r.medianUs = all[all.size() / 2];
  r.p99Us = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  r.serverCpuUsPerRoomSecond = serverCpu * 1e6 / kRooms / kMeasureSeconds;
  return r;
}

// Client threads: each services its share of clients, sending at the rate while `sending`.
template <class Pump, class SendOne>
void RunClients(int count, const Pump& pump, const SendOne& sendOne, std::atomic<int>& phase) {
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Thread t serves clients t, t + 8, t + 16 and so on. Each client therefore belongs to one
    // thread for the whole run, and neither it nor its thread's sample list needs a lock.
    threads.emplace_back([&, t] {
      auto period = std::chrono::duration<double>(1.0 / kRateHz);
      std::vector<Clock::time_point> next(count, Clock::now());
      // Spreads the first sends over the 50 ms period so that the clients do not all fire
      // together: client 3 starts after 21 ms, client 10 after 70 % 50 = 20 ms.
      for (int i = t; i < count; i += kThreads) next[i] = Clock::now() + std::chrono::milliseconds((i * 7) % 50);
      while (phase.load() < 3) {
        for (int i = t; i < count; i += kThreads) {
          pump(t, i);
          if (phase.load() >= 1 && Clock::now() >= next[i]) {
            sendOne(i);
            // Counts from the planned time, not from now, so a late send does not lower the
            // average rate.
            next[i] += std::chrono::duration_cast<Clock::duration>(period);
          }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });
  }
  // 1: warm up, 2: measure, 3: stop.
  auto sleep = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
  phase = 1;
  sleep(kWarmSeconds);
  phase = 2;
  sleep(kMeasureSeconds);
  phase = 3;
  // The callers read the sample lists after this returns, so the threads that fill them must have
  // ended.
  for (auto& th : threads) th.join();
}

// Through our room server and clients.
Result RoomService() {
  net::ServerSettings ss;
  ss.maxPeers = kClients + 16;
  net::RoomServer server(ss);
  std::string error;
  if (!server.Start(&error)) return {};
  std::atomic<bool> stopServer{false};
  std::atomic<double> serverCpu{0};
  std::atomic<int> phase{0};
  std::thread serverThread([&] {
    // -1 means measuring has not begun, 0 or more is the CPU time at its start, and -2 means the
    // result is stored. This keeps each reading to a single one per run.
    double start = -1;
    while (!stopServer) {
      server.Service(2);
      if (phase.load() == 2 && start < 0) start = ThreadCpuSeconds();
      if (phase.load() == 3 && start >= 0) {
        serverCpu = ThreadCpuSeconds() - start;
        start = -2;
      }
    }
  });

  struct Peer : net::RoomCallbacks {
    net::RoomClient client;
    int view = 0;
    std::vector<double>* samples = nullptr;
    std::atomic<int>* phase = nullptr;
    void OnState(int, int, const net::Bytes& b) override {
      // States that arrive in the warm-up or after the stop are not counted. The division turns
      // nanoseconds into microseconds.
      if (phase->load() == 2) samples->push_back((NowNs() - StampOf(b.data(), b.size())) / 1e3);
    }
  };
  std::vector<std::unique_ptr<Peer>> peers;
  std::vector<std::vector<double>> samples(kThreads);
  net::ClientSettings cs;
  cs.port = server.port();
  cs.connectTimeoutMs = 20000;
  for (int i = 0; i < kClients; ++i) {
    auto p = std::make_unique<Peer>();
    // The client is given a raw pointer to its peer. Each peer is allocated on its own, so its
    // address holds while the vector grows.
    p->client.AddCallbackTarget(p.get());
    // Uses the same split as RunClients, so a list is filled only by the thread that services its
    // clients.
    p->samples = &samples[i % kThreads];
    p->phase = &phase;
    p->client.ConnectUsingSettings(cs, "bench" + std::to_string(i));
    peers.push_back(std::move(p));
  }
  // Join: every client in its room with its car, bounded in time.
  auto deadline = Clock::now() + std::chrono::seconds(60);
  int ready = 0;
  while (ready < kClients && Clock::now() < deadline) {
    // Counted anew on each pass, so a client that already has its car is not added twice.
    ready = 0;
    for (int i = 0; i < kClients; ++i) {
      Peer& p = *peers[i];
      p.client.Service(0);
      if (p.client.state() == net::ClientState::ConnectedToMaster) {
        net::RoomOptions o;
        o.maxPlayers = kPerRoom;
        p.client.JoinOrCreateRoom("Room " + std::to_string(i / kPerRoom), o);
      }
      // View 0 marks a client without a car, so this is tried on each pass in the room until it
      // gives another id.
      if (p.client.InRoom() && p.view == 0) p.view = p.client.Instantiate("Car", {0, 0, 0}, {0, 0, 0, 1}, false);
      ready += p.view != 0 ? 1 : 0;
    }
  }
  RunClients(
      kClients, [&](int, int i) { peers[i]->client.Service(0); },
      [&](int i) { peers[i]->client.SendState(peers[i]->view, StateStamped()); }, phase);
  // The server keeps running until the client threads have ended. Its own thread is then joined,
  // so that Stop is not called while Service runs.
  stopServer = true;
  serverThread.join();
  for (auto& p : peers) p->client.Disconnect();
  peers.clear();
  server.Stop();
  return Summarise(samples, serverCpu.load());
}

// The same traffic through a bare ENet relay: no encoding, no checks, peers grouped by connect data.
Result BareEnet() {
  net::EnetLibrary::Acquire();
  ENetAddress address{};
  enet_address_set_host(&address, "127.0.0.1");
  // Port 0 lets the system pick a free port, which is read back below for the clients to connect
  // to.
  address.port = 0;
  ENetHost* host = enet_host_create(&address, kClients + 16, 3, 0, 0);
  ENetAddress bound{};
  enet_socket_get_address(host->socket, &bound);
  std::vector<std::vector<ENetPeer*>> groups(kRooms);
  std::atomic<bool> stopServer{false};
  std::atomic<int> connected{0};
  std::thread serverThread([&] {
    ENetEvent ev;
    while (!stopServer) {
      int got = enet_host_service(host, &ev, 2);
      while (got > 0) {
        if (ev.type == ENET_EVENT_TYPE_CONNECT) {
          groups[ev.data % kRooms].push_back(ev.peer);
          // Keeps the room number itself in the peer's data pointer, so a received packet finds
          // its group without a search. Clients 0 to 7 connect with 0, clients 8 to 15 with 1.
          ev.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(ev.data % kRooms));
          ++connected;
        } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
          auto& group = groups[reinterpret_cast<uintptr_t>(ev.peer->data)];
          // One packet is queued to all seven receivers. ENet counts the references and frees it
          // after the last send.
          ENetPacket* out = enet_packet_create(ev.packet->data, ev.packet->dataLength, 0);
          for (ENetPeer* p : group) {
            if (p != ev.peer) enet_peer_send(p, 2, out);
          }
          // If no send took the packet, ENet holds no reference and will not free it.
          if (out->referenceCount == 0) enet_packet_destroy(out);
          enet_packet_destroy(ev.packet);
        }
        // Takes the events already queued without waiting, so the flush below sends the replies of
        // the whole batch at once.
        got = enet_host_check_events(host, &ev);
      }
      enet_host_flush(host);
    }
  });
  struct Raw {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool up = false;
  };
  std::vector<Raw> raws(kClients);
  for (int i = 0; i < kClients; ++i) {
    raws[i].host = enet_host_create(nullptr, 1, 3, 0, 0);
    ENetAddress to{};
    enet_address_set_host(&to, "127.0.0.1");
    to.port = bound.port;
    raws[i].peer = enet_host_connect(raws[i].host, &to, 3, static_cast<enet_uint32>(i / kPerRoom));
  }
  std::vector<std::vector<double>> samples(kThreads);
  std::atomic<int> phase{0};
  // The thread number picks the sample list. While connecting, the main thread pumps every client
  // as 0, which records nothing because the phase is still 0.
  auto pump = [&](int t, int i) {
    ENetEvent ev;
    while (enet_host_service(raws[i].host, &ev, 0) > 0) {
      if (ev.type == ENET_EVENT_TYPE_CONNECT) raws[i].up = true;
      if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
        if (phase.load() == 2) samples[t].push_back((NowNs() - StampOf(ev.packet->data, ev.packet->dataLength)) / 1e3);
        enet_packet_destroy(ev.packet);
      }
    }
  };
  auto deadline = Clock::now() + std::chrono::seconds(60);
  while (connected.load() < kClients && Clock::now() < deadline) {
    for (int i = 0; i < kClients; ++i) pump(0, i);
  }
  RunClients(kClients, pump, [&](int i) {
    net::Bytes b = StateStamped();
    // Flag 0 sends unreliably, so a lost state is not sent again and does not hold up later ones.
    // Channel 2 is the last of the three opened.
    enet_peer_send(raws[i].peer, 2, enet_packet_create(b.data(), b.size(), 0));
    // Sends now, because waiting for the next pump would add to the measured latency.
    enet_host_flush(raws[i].host);
  }, phase);
  stopServer = true;
  // An ENet host is not made for use from two threads at once, so the server thread must end
  // before the hosts are destroyed.
  serverThread.join();
  for (auto& r : raws) enet_host_destroy(r.host);
  enet_host_destroy(host);
  net::EnetLibrary::Release();
  return Summarise(samples, 0);
}

// The two relays run one after the other, so they do not compete for the processor.
void BM_RoomRelay(benchmark::State& state) {
  Result ours, bare;
  for (auto _ : state) {
    bare = BareEnet();
    ours = RoomService();
  }
  state.counters["median_us"] = ours.medianUs;
  state.counters["p99_us"] = ours.p99Us;
  state.counters["bare_median_us"] = bare.medianUs;
  state.counters["bare_p99_us"] = bare.p99Us;
  state.counters["median_ratio"] = bare.medianUs > 0 ? ours.medianUs / bare.medianUs : 0;
  state.counters["server_cpu_us_per_room_s"] = ours.serverCpuUsPerRoomSecond;
  state.counters["samples"] = static_cast<double>(ours.samples);
  state.counters["bare_samples"] = static_cast<double>(bare.samples);
}
// One pass already lasts several seconds and gathers its own samples. Wall time is used because
// the work is done on other threads.
BENCHMARK(BM_RoomRelay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

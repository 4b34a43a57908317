// Four games, each its own crashgame process with its play script, play one online derby against the
// room server on its own, all on loopback. The scripts wait for each other ("until"), so the match
// plays the same however loaded the machine is; every process and wait is bounded in time.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

#include "engine/core/KeyValueStore.h"
#include "tests/app/GameProcess.h"
#include "tests/support/TempDir.h"

namespace crashgame {
namespace {

using test::GameProcess;
using namespace std::chrono_literals;

constexpr auto kMatchLimit = 240s;  // far beyond the half minute the match takes on a quiet machine

struct Player {
  const char* script;
  int coins, crystals;  // the derby pays its place once
};

// The host stays to the end and wins; the guests leave in turn, the last to come in first out.
const Player kPlayers[] = {{"RoomDerbyHost.play", 300, 3},
                           {"RoomDerbyGuest1.play", 150, 1},
                           {"RoomDerbyGuest2.play", 75, 0},
                           {"RoomDerbyGuest3.play", 25, 0}};

struct Spawn {
  int actor = 0, skin = -1;
  float x = 0, z = 0;
};

Spawn SpawnIn(const std::string& log) {
  static const std::regex line(R"(\[MultiplayerSpawners\] player (\d+) drives \S+ in skin (\d+) from \(([-\dE.]+), [-\dE.]+, ([-\dE.]+)\))");
  std::smatch m;
  Spawn s;
  if (std::regex_search(log, m, line)) s = {std::stoi(m[1]), std::stoi(m[2]), std::stof(m[3]), std::stof(m[4])};
  return s;
}

// Skin worn by each other player's car as this game painted it.
std::map<int, int> SkinsSeenIn(const std::string& log) {
  static const std::regex line(R"(\[OnlineSkinner\] the car of player (\d+) wears skin (\d+))");
  std::map<int, int> seen;
  for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
    seen[std::stoi((*it)[1])] = std::stoi((*it)[2]);
  }
  return seen;
}

TEST(OnlineProcesses, FourGamesPlayADerbyOnOneRoomServer) {
  crash_test::TempDir dir;
  GameProcess rooms(CRASHROOMS_EXE, {"--port", "0", "--bind", "127.0.0.1"}, true);
  ASSERT_GT(rooms.pid, 0);
  ASSERT_TRUE(rooms.WaitFor("\n")) << rooms.seen;
  std::smatch port;
  ASSERT_TRUE(std::regex_search(rooms.seen, port, std::regex(R"(listening on 127\.0\.0\.1:(\d+))"))) << rooms.seen;
  // The server keeps logging; read it to the end so it never blocks on a full pipe.
  std::thread roomsReader([&] { rooms.Drain(); });

  std::vector<std::unique_ptr<GameProcess>> games;
  for (size_t i = 0; i < std::size(kPlayers); ++i) {
    games.push_back(std::make_unique<GameProcess>(std::vector<std::string>{
        "--headless", "--realtime", "--scene", "OnlineMenu", "--rooms", "127.0.0.1:" + port[1].str(), "--seconds",
        std::to_string(kMatchLimit.count()), "--seed", std::to_string(i + 1), "--store",
        (dir.path() / ("player" + std::to_string(i) + ".sqlite")).string(), "--script",
        std::string(CRASHGAME_SOURCE_DIR) + "/scenes/online/plays/" + kPlayers[i].script}));
    ASSERT_GT(games.back()->pid, 0);
  }
  std::vector<std::thread> readers;
  for (auto& g : games) readers.emplace_back([p = g.get()] { p->Drain(); });
  // Past the limit every game is ended, so a stuck one fails the test instead of hanging it.
  std::vector<int> codes;
  const auto deadline = std::chrono::steady_clock::now() + kMatchLimit + 30s;
  for (auto& g : games) {
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(g->pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(100ms);
    }
    if (done == 0) {
      kill(g->pid, SIGKILL);
      waitpid(g->pid, &status, 0);
    }
    codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  for (auto& r : readers) r.join();
  kill(rooms.pid, SIGTERM);
  roomsReader.join();
  waitpid(rooms.pid, nullptr, 0);

  // Every script played through: joined, counted down, drove, and saw its own place.
  for (size_t i = 0; i < games.size(); ++i) EXPECT_EQ(codes[i], 0) << kPlayers[i].script << ":\n" << games[i]->seen;

  // Cars stand on the circle in actor order (0, 90, 180, 270 degrees from world forward towards world
  // right, 10 from the centre), each in its owner's stored skin, and every game paints the others' copies so.
  std::map<int, Spawn> byActor;
  for (size_t i = 0; i < games.size(); ++i) {
    Spawn s = SpawnIn(games[i]->seen);
    EXPECT_EQ(s.skin, static_cast<int>(i)) << kPlayers[i].script;
    byActor[s.actor] = s;
  }
  ASSERT_EQ(byActor.size(), 4u);
  const float expected[4][2] = {{0, 10}, {10, 0}, {0, -10}, {-10, 0}};
  int rank = 0;
  for (auto& [actor, s] : byActor) {
    EXPECT_NEAR(s.x, expected[rank][0], 1e-3f) << "actor " << actor;
    EXPECT_NEAR(s.z, expected[rank][1], 1e-3f) << "actor " << actor;
    ++rank;
  }
  for (size_t i = 0; i < games.size(); ++i) {
    std::map<int, int> seen = SkinsSeenIn(games[i]->seen), want;
    for (auto& [actor, s] : byActor) {
      if (actor != SpawnIn(games[i]->seen).actor) want[actor] = s.skin;
    }
    EXPECT_EQ(seen, want) << kPlayers[i].script;
  }

  // Distinct places, each paid once into that game's own store.
  for (size_t i = 0; i < games.size(); ++i) {
    auto store = engine::KeyValueStore::OpenFile((dir.path() / ("player" + std::to_string(i) + ".sqlite")).string());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("shopcurrency", 0), kPlayers[i].coins) << kPlayers[i].script;
    EXPECT_EQ(store->GetInt("shopcrystals", 0), kPlayers[i].crystals) << kPlayers[i].script;
  }
}

}  // namespace
}  // namespace crashgame

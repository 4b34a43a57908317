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

constexpr auto kMatchLimit = 240s;  // far beyond the minute the derby takes on a quiet machine

struct Player {
  const char* script;
  int coins, crystals;  // the derby pays its place once
  int kills;            // lifetime kills in the player's own store
};

// Guest 3 stands in the middle; guest 2, guest 1 and the host ram it in turn, twice each, until the host's
// second ram wrecks it (place 4); guest 1, then guest 2 leave; the host, last in the arena, wins.
const Player kPlayers[] = {{"RoomDerbyHost.play", 300, 3, 1},
                           {"RoomDerbyGuest1.play", 75, 0, 0},
                           {"RoomDerbyGuest2.play", 150, 1, 0},
                           {"RoomDerbyGuest3.play", 25, 0, 0}};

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

// The room server on its own on an ephemeral loopback port, and games played against it by their scripts.
class OnlineProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    rooms_ = std::make_unique<GameProcess>(CRASHROOMS_EXE, std::vector<std::string>{"--port", "0", "--bind", "127.0.0.1"}, true);
    ASSERT_GT(rooms_->pid, 0);
    ASSERT_TRUE(rooms_->WaitFor("\n")) << rooms_->seen;
    std::smatch port;
    ASSERT_TRUE(std::regex_search(rooms_->seen, port, std::regex(R"(listening on 127\.0\.0\.1:(\d+))"))) << rooms_->seen;
    port_ = port[1].str();
    // The server keeps logging; read it to the end so it never blocks on a full pipe.
    roomsReader_ = std::thread([r = rooms_.get()] { r->Drain(); });
  }
  void TearDown() override {
    if (!rooms_ || rooms_->pid <= 0) return;
    kill(rooms_->pid, SIGTERM);
    if (roomsReader_.joinable()) roomsReader_.join();
    waitpid(rooms_->pid, nullptr, 0);
  }
  std::string Store(size_t i) const { return (dir_.path() / ("player" + std::to_string(i) + ".sqlite")).string(); }
  // Starts one game per script, a moment apart, and waits for all; past the limit every game is ended,
  // so a stuck one fails the test instead of hanging it. Returns each game's exit code.
  std::vector<int> Play(const std::vector<std::string>& scripts) {
    for (size_t i = 0; i < scripts.size(); ++i) {
      games_.push_back(std::make_unique<GameProcess>(std::vector<std::string>{
          "--headless", "--realtime", "--scene", "OnlineMenu", "--rooms", "127.0.0.1:" + port_, "--seconds",
          std::to_string(kMatchLimit.count()), "--seed", std::to_string(i + 1), "--store", Store(i), "--script",
          std::string(CRASHGAME_SOURCE_DIR) + "/scenes/online/plays/" + scripts[i]}));
      std::this_thread::sleep_for(300ms);
    }
    std::vector<std::thread> readers;
    for (auto& g : games_) readers.emplace_back([p = g.get()] { p->Drain(); });
    std::vector<int> codes;
    const auto deadline = std::chrono::steady_clock::now() + kMatchLimit + 30s;
    for (auto& g : games_) {
      int status = 0;
      pid_t done = g->pid > 0 ? 0 : -1;
      while (done == 0 && (done = waitpid(g->pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
      }
      if (done == 0) {
        kill(g->pid, SIGKILL);
        waitpid(g->pid, &status, 0);
      }
      codes.push_back(done >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    for (auto& r : readers) r.join();
    return codes;
  }

  crash_test::TempDir dir_;
  std::unique_ptr<GameProcess> rooms_;
  std::thread roomsReader_;
  std::string port_;
  std::vector<std::unique_ptr<GameProcess>> games_;
};

TEST_F(OnlineProcesses, FourGamesPlayADerbyOnOneRoomServer) {
  std::vector<std::string> scripts;
  for (const Player& p : kPlayers) scripts.push_back(p.script);
  const std::vector<int> codes = Play(scripts);
  auto& games = games_;

  // Every script played through: joined, counted down, rammed or stood, saw the host's kill on its
  // scoreboard and its own place.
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

  // Distinct places, each paid once into that game's own store; the wreck raised the killer's lifetime
  // kills by one, on the killer's own device only.
  for (size_t i = 0; i < games.size(); ++i) {
    auto store = engine::KeyValueStore::OpenFile(Store(i));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("shopcurrency", 0), kPlayers[i].coins) << kPlayers[i].script;
    EXPECT_EQ(store->GetInt("shopcrystals", 0), kPlayers[i].crystals) << kPlayers[i].script;
    EXPECT_EQ(store->GetInt("PLAYER_KILL_COUNT", 0), kPlayers[i].kills) << kPlayers[i].script;
  }
}

// Two games ride together; the guest's connection drops (the app goes to the background), it reconnects
// and rejoins as the same player with its car and skin, and each game paints the other's new car again.
TEST_F(OnlineProcesses, AFreeRideGuestThatDropsRejoinsAsTheSamePlayer) {
  const std::vector<int> codes = Play({"RoomRideHost.play", "RoomRideGuest.play"});
  EXPECT_EQ(codes[0], 0) << games_[0]->seen;
  EXPECT_EQ(codes[1], 0) << games_[1]->seen;
  static const std::regex spawned(R"(\[MultiplayerSpawners\] player (\d+) drives \S+ in skin (\d+))");
  std::vector<std::string> guestCars;
  for (auto it = std::sregex_iterator(games_[1]->seen.begin(), games_[1]->seen.end(), spawned); it != std::sregex_iterator(); ++it) {
    guestCars.push_back((*it)[0]);
  }
  ASSERT_EQ(guestCars.size(), 2u) << games_[1]->seen;
  EXPECT_EQ(guestCars[0], guestCars[1]) << "the same player, car and skin after the rejoin";
  EXPECT_EQ(SkinsSeenIn(games_[0]->seen), (std::map<int, int>{{SpawnIn(games_[1]->seen).actor, 1}}));
}

}  // namespace
}  // namespace crashgame

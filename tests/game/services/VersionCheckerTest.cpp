/*
 * Checks how a build is accepted or turned away by version masks from the remote configuration,
 * and which rooms it may then see. A gate component starts the chain: connection, sign-in, fetch,
 * then masks and status. The results are held in static members of VersionChecker, so they outlive
 * a gate and each case must reset them first. Answers and failures have to be set before the gate
 * is created, and frames must run before the result can be read.
 */
#include "game/services/VersionChecker.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/GameServices.h"
#include "engine/services/RemoteConfig.h"
#include "tests/support/EngineTest.h"

namespace {

using Status = VersionChecker::VersionStatus;

// Two pairs of masks: 1.4 and 1.5 for Android's normal and update builds, 2.4 and 2.5 for the iOS
// builds that match them.
const char* kMasks =
    R"({"configs":{"settings":{"AndroidVersion":"1.4","AndroidUpdateVersion":"1.5",
        "IOsCompatibleVersionForAndroid":"2.4","IOsUpdateVersion":"2.5"}}})";

class VersionCheckerTest : public engine::test::EngineTest {
 protected:
  // Also called by hand inside loops, because the status, the masks and the fetch count would
  // otherwise carry over from one case to the next.
  void SetUp() override {
    EngineTest::SetUp();
    VersionChecker::ResetForTests();
    engine::HostedServices::ResetForTests();
    engine::RemoteConfig::ResetForTests();
    engine::Reachability::ResetForTests();
    engine::Application::ResetForTests();
  }
  // The version is set before the component is added, since the check begins with the gate. The
  // four frames let the sign-in and the fetch report.
  VersionChecker* Gate(const std::string& version) {
    engine::Application::SetVersion(version);
    auto* go = engine::GameObject::Create("VersionChecker");
    auto* gate = go->AddComponent<VersionChecker>();
    Frames(4);
    return gate;
  }
};

TEST_F(VersionCheckerTest, MasksDecideTheStatusAndTheRoomsMask) {
  struct Case {
    const char* version;
    Status status;
    bool update;
    const char* roomMask;
  };
  // 1.5.2 fits the update mask, so its rooms use 1.5. 1.3.9 fits neither mask and still gets 1.4
  // as its room mask. 1.4.0 fits the normal one.
  const Case cases[] = {
      {"1.5.2", Status::Suitable, true, "1.5"},
      {"1.3.9", Status::NotSuitable, false, "1.4"},
      {"1.4.0", Status::Suitable, false, "1.4"},
  };
  for (auto& c : cases) {
    SetUp();
    engine::RemoteConfig::SetAnswer(kMasks);
    Gate(c.version);
    EXPECT_EQ(c.status, VersionChecker::CurrentVersionStatus) << c.version;
    EXPECT_EQ(c.update, VersionChecker::IsUpdateVersion) << c.version;
    EXPECT_EQ(c.roomMask, VersionChecker::GetVersionMaskForCreatingRoom()) << c.version;
  }
}

// The flag picks the platform of the other player: true compares with the Android mask, false with
// the iOS one. An update build uses the update masks 1.5 and 2.5, so 1.4.3 and 2.4.1 are refused
// although a normal build would accept them.
TEST_F(VersionCheckerTest, RoomsAreFilteredByThePlatformsMask) {
  engine::RemoteConfig::SetAnswer(kMasks);
  Gate("1.5.2");  // an update build
  EXPECT_TRUE(VersionChecker::IsSuitableVersionForMine("1.5.0", true));
  EXPECT_FALSE(VersionChecker::IsSuitableVersionForMine("1.4.3", true));
  EXPECT_TRUE(VersionChecker::IsSuitableVersionForMine("2.5.1", false));
  EXPECT_FALSE(VersionChecker::IsSuitableVersionForMine("2.4.1", false));
}

TEST_F(VersionCheckerTest, BeforeAnyConfigurationBlankMasksMatchNoRoom) {
  EXPECT_EQ(Status::Suitable, VersionChecker::CurrentVersionStatus) << "until a gate has started";
  EXPECT_FALSE(VersionChecker::IsSuitableVersionForMine("1.4.0", true));
  EXPECT_FALSE(VersionChecker::IsSuitableVersionForMine("2.4.0", false)) << "no compatible mask yet";
}

TEST_F(VersionCheckerTest, AnEmptyMaskMatchesEveryVersion) {
  // The other three keys are absent, and the answer still counts as readable.
  engine::RemoteConfig::SetAnswer(R"({"configs":{"settings":{"AndroidVersion":""}}})");
  Gate("9.9");
  EXPECT_EQ(Status::Suitable, VersionChecker::CurrentVersionStatus);
  EXPECT_TRUE(VersionChecker::IsSuitableVersionForMine("0.1", true));
}

TEST_F(VersionCheckerTest, FailedOrUnreadableAnswersAreNotSuitable) {
  // Broken at four depths: no JSON at all, no settings, an array at the root, and settings that
  // are not an object.
  const char* answers[] = {"not json", R"({"configs":{}})", R"([1,2])", R"({"configs":{"settings":"x"}})"};
  for (const char* a : answers) {
    SetUp();
    engine::RemoteConfig::SetAnswer(a);
    Gate("1.4.0");
    EXPECT_EQ(Status::NotSuitable, VersionChecker::CurrentVersionStatus) << a;
    EXPECT_EQ(" ", VersionChecker::CurrentVersionMask) << a;
    EXPECT_TRUE(log.Contains("[VersionChecker]")) << a;
  }
  SetUp();
  engine::RemoteConfig::SetFetchFails(true);
  // The answer itself would accept 1.4.0, so the refusal can come only from the failed fetch.
  engine::RemoteConfig::SetAnswer(kMasks);
  Gate("1.4.0");
  EXPECT_EQ(Status::NotSuitable, VersionChecker::CurrentVersionStatus);
}

TEST_F(VersionCheckerTest, NoConnectionAtStartThenARetryOnceItIsBack) {
  engine::RemoteConfig::SetAnswer(kMasks);
  engine::Reachability::Set(engine::NetworkReachability::NotReachable);
  VersionChecker* gate = Gate("1.4.0");
  EXPECT_EQ(Status::NoInternet, VersionChecker::CurrentVersionStatus);
  EXPECT_EQ(0, engine::RemoteConfig::FetchCount());

  gate->RequestReinitialize();
  EXPECT_TRUE(log.Contains("Still no Internet!"));

  engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  gate->RequestReinitialize();
  // The retry only starts the work; the old status stands until the answer arrives some frames
  // later.
  EXPECT_EQ(Status::NoInternet, VersionChecker::CurrentVersionStatus) << "until the fetch reports";
  Frames(4);
  EXPECT_EQ(Status::Suitable, VersionChecker::CurrentVersionStatus);
}

TEST_F(VersionCheckerTest, SignInFailuresReadAsNoInternetAndRetriesDoNotPileUpSubscriptions) {
  engine::RemoteConfig::SetAnswer(kMasks);
  engine::HostedServices::SetSignInFails(true);
  VersionChecker* gate = Gate("1.4.0");
  EXPECT_EQ(Status::NoInternet, VersionChecker::CurrentVersionStatus);
  for (int i = 0; i < 3; ++i) {
    gate->RequestReinitialize();
    Frames(4);
  }
  EXPECT_EQ(Status::NoInternet, VersionChecker::CurrentVersionStatus);
  // The start and three retries make four attempts, yet one handler is subscribed. With more, a
  // single fetch would be applied several times.
  EXPECT_EQ(1, engine::RemoteConfig::fetchCompleted().Count());

  engine::HostedServices::SetSignInFails(false);
  gate->RequestReinitialize();
  Frames(4);
  EXPECT_EQ(Status::Suitable, VersionChecker::CurrentVersionStatus);
  EXPECT_EQ(1, engine::RemoteConfig::FetchCount()) << "one fetch, one report, applied once";
}

}  // namespace

// Downloads against a loopback server: the answer reaches the main thread on a later frame, and a
// missing, oversized or slow answer fails within its bounds.
#include "engine/services/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/core/Loop.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace engine {
namespace {

using crash_test::LoopbackHttpServer;

// Gives each test its own loopback server. Fetch turns the asynchronous Get into a blocking call
// by stepping frames until the callback has filled in the answer.
class HttpClientTest : public test::EngineTest {
 protected:
  // Runs frames until the answer is in; fails the test past `limit` seconds of wall time.
  HttpResponse Fetch(const std::string& url, const HttpOptions& options, float limit = 10.f) {
    std::optional<HttpResponse> got;
    HttpClient::Get(url, options, [&got](HttpResponse r) { got = std::move(r); });
    EXPECT_FALSE(got) << "answered inside the call";
    auto start = std::chrono::steady_clock::now();
    // The limit is wall time because the server answers in real time, while StepFrame advances the
    // loop by a nominal 1/60 s however fast it runs.
    while (!got && std::chrono::steady_clock::now() - start < std::chrono::duration<float>(limit)) {
      Loop::StepFrame(1.f / 60.f);
    }
    EXPECT_TRUE(got) << "no answer within " << limit << " s";
    // Past the limit the caller gets a default response, so its own checks still run after the
    // failure above.
    return got.value_or(HttpResponse{});
  }
  LoopbackHttpServer server;
};

TEST_F(HttpClientTest, ABodyComesBackOnTheMainThread) {
  server.Serve("/list.xml", {"<document/>"});
  HttpResponse r = Fetch(server.Url("/list.xml"), {});
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "<document/>");
  EXPECT_EQ(HttpClient::InFlight(), 0);
}

struct Failure {
  const char* name;
  LoopbackHttpServer::Answer answer;
  const char* error;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class HttpFailures : public HttpClientTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(HttpFailures, FailWithinTheirBoundsAndLeaveNoBody) {
  server.Serve("/x", GetParam().answer);
  HttpOptions options;
  options.timeoutSeconds = 0.6f;
  // The 5000-byte body exceeds this bound, but the 900-byte trickled body stays under it, so that
  // case can fail by time alone.
  options.maxBytes = 1000;
  auto start = std::chrono::steady_clock::now();
  HttpResponse r = Fetch(server.Url("/x"), options);
  // Three seconds lies well above the 0.6 s timeout and below the five-second delays, so a client
  // that waited for a slow answer to finish would fail here.
  EXPECT_LT(std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count(), 3.f);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, GetParam().error);
  EXPECT_TRUE(r.body.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HttpFailures,
    ::testing::Values(Failure{"NotFound", {"gone", 404}, "HTTP 404"},
                      Failure{"Oversized", {std::string(5000, 'x')}, "too large"},
                      Failure{"SlowToStart", {"<document/>", 200, 5.f}, "timed out"},
                      Failure{"Trickled", {std::string(900, 'x'), 200, 0.f, 5.f}, "timed out"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
    // GetNow returns its response directly, so no frames are needed. The exact error tells a
    // refused scheme apart from a failed connection.
    HttpResponse r = HttpClient::GetNow(url, {});
    EXPECT_FALSE(r.ok) << url;
    EXPECT_EQ(r.error, "not an http or https address") << url;
  }
}

}  // namespace
}  // namespace engine

#pragma once
// The store's in-app review service: prepare a review (a request that may fail with an error code),
// then launch it once with what the request gave. Answers come on the main thread from the loop, never
// inside the call. The control face scripts the error codes and the wait, and counts what was asked.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, PlayStoreNotFound = 2, ErrorLaunchingFlow = 3 };
const char* ReviewErrorName(ReviewErrorCode code);
bool ParseReviewErrorName(const std::string_view name, ReviewErrorCode* out);

// A prepared review; good for one launch.
struct ReviewInfo {
  int serial = 0;
};

class InAppReview {
 public:
  using RequestDone = std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)>;
  using LaunchDone = std::function<void(ReviewErrorCode)>;

  static void RequestReviewFlow(RequestDone done);
  // A review that was never prepared, or was launched already, fails with ErrorLaunchingFlow.
  static void LaunchReviewFlow(ReviewInfo info, LaunchDone done);

  // Control face.
  static void ScriptRequests(std::vector<ReviewErrorCode> codes);  // next answers; the last repeats
  static void ScriptLaunches(std::vector<ReviewErrorCode> codes);
  static void SetLatency(float seconds);  // real time before each answer (default 0.5 s)
  static int Requests();
  static int Launches();
  static int ReviewsShown();  // launches that showed the review
  static void ResetForTests();
};

// The platform's version as the phone reports it (its API level); none when it cannot be read.
class PlatformVersion {
 public:
  static std::optional<int> ApiLevel();   // 33 unless set
  static void SetApiLevel(std::optional<int> level);  // control face
};

}  // namespace engine

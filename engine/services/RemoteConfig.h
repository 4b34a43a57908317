#pragma once
// Stand-ins for the hosted services the version gate uses: their initialisation, anonymous sign-in
// and the remote configuration fetch. Every answer comes on a later frame, as from a real service;
// the control face sets the configuration and makes any step fail.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class HostedServices {
 public:
  using Done = std::function<void(bool ok)>;
  static void Initialize(Done done);
  static bool IsSignedIn();
  static void SignInAnonymously(Done done);

  // Control face.
  static void SetInitializeFails(bool fails);
  static void SetSignInFails(bool fails);
  static int SignInCount();
  static void ResetForTests();
};

class RemoteConfig {
 public:
  enum class Status { Success, Failed };
  // Raised on the main thread with the status and the response body (JSON).
  static Event<Status, const std::string&>& fetchCompleted();
  // Sends empty user and app attribute records.
  static void FetchConfigs();

  // Control face. Without an answer set, the fetch fails.
  static void SetAnswer(std::string json);
  static void SetFetchFails(bool fails);
  static int FetchCount();
  static void ResetForTests();
};

}  // namespace engine

#pragma once
// Web requests over libcurl: a GET of text or bytes, bounded in time and size, run on a worker thread
// with the answer handed to the main thread through the loop's dispatcher. Only http and https.
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpOptions {
  float timeoutSeconds = 10.f;        // the whole transfer
  float connectTimeoutSeconds = 5.f;
  size_t maxBytes = 512 * 1024;       // a longer body fails the request
};

struct HttpResponse {
  bool ok = false;  // transfer done, status 2xx, body within the cap
  long status = 0;  // HTTP status, 0 when none came
  std::string body;
  std::string error;  // why not ok: "timed out", "too large", "HTTP 404", ...
};

class HttpClient {
 public:
  using Done = std::function<void(HttpResponse)>;
  // `done` runs on the main thread at the start of a later frame, never inside this call.
  static void Get(std::string url, HttpOptions options, Done done);
  // The same on the calling thread.
  static HttpResponse GetNow(const std::string& url, const HttpOptions& options);
  static int InFlight();  // requests whose answer has not reached the main thread yet
};

}  // namespace engine

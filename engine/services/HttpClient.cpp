#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cmath>
#include <memory>

#include "engine/core/Loop.h"
#include "engine/core/ThreadPool.h"

namespace engine {
namespace {

std::atomic<int> inFlight{0};

// libcurl's global state (and the TLS library's under it) is set up once and torn down at exit, after
// the transfers still running on the pool have ended (each is bounded by its time-out).
struct CurlGlobal {
  CurlGlobal() {
    ThreadPool::Run([] {});  // the pool is built first, so it is torn down after this
    curl_global_init(CURL_GLOBAL_DEFAULT);
  }
  ~CurlGlobal() {
    ThreadPool::WaitIdle();
    curl_global_cleanup();
  }
};

void GlobalInit() {
  static CurlGlobal global;
}

struct Sink {
  std::string* body;
  size_t cap;
  bool overflow = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  if (sink->body->size() + n > sink->cap) {
    sink->overflow = true;
    return 0;  // ends the transfer with a write error
  }
  sink->body->append(data, n);
  return n;
}

long Millis(float seconds) { return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0)); }

}  // namespace

HttpResponse HttpClient::GetNow(const std::string& url, const HttpOptions& options) {
  HttpResponse r;
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    r.error = "not an http or https address";
    return r;
  }
  GlobalInit();
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    r.error = "no transfer handle";
    return r;
  }
  Sink sink{&r.body, options.maxBytes};
  char message[CURL_ERROR_SIZE] = {0};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure address is never redirected to a plain one.
  const bool secure = url.rfind("https://", 0) == 0;
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for name look-ups
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, Millis(options.timeoutSeconds));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connectTimeoutSeconds));
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
  CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "too large";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    r.error = "timed out";
  } else if (code != CURLE_OK) {
    r.error = message[0] ? message : curl_easy_strerror(code);
  } else if (r.status < 200 || r.status > 299) {
    r.error = "HTTP " + std::to_string(r.status);
  } else {
    r.ok = true;
  }
  if (!r.ok) r.body.clear();
  return r;
}

void HttpClient::Get(std::string url, HttpOptions options, Done done) {
  GlobalInit();
  ++inFlight;
  ThreadPool::Run([url = std::move(url), options, done = std::move(done)]() mutable {
    auto response = std::make_shared<HttpResponse>(GetNow(url, options));
    Loop::PostToMainThread([response, done = std::move(done)] {
      --inFlight;
      if (done) done(std::move(*response));
    });
  });
}

int HttpClient::InFlight() { return inFlight.load(); }

}  // namespace engine

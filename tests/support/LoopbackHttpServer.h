#pragma once
// A small HTTP server for tests, on 127.0.0.1 and a port the system picks. Each path answers with a
// set body and status, optionally after a delay or trickled out slowly, so clients can be tried
// against slow, oversized and malformed answers. Stops (and ends every connection) when destroyed.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace crash_test {

class LoopbackHttpServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    float delaySeconds = 0;       // before anything is sent
    float trickleSeconds = 0;     // spread the body over this long
    std::string contentType = "text/xml";
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Serve(const std::string& path, Answer answer);
  std::string Url(const std::string& path) const;
  int Hits(const std::string& path) const;
  int port() const { return port_; }

 private:
  void AcceptLoop();
  void Handle(int fd);
  bool Wait(float seconds) const;  // false once stopping
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex m_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> hits_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace crash_test

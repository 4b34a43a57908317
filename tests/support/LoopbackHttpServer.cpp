/*
 * One thread polls the listening socket and gives each accepted connection its own thread, which
 * reads a request, looks up the answer by path and writes it back. The mutex m_ guards the
 * answers, the hit counts and the list of connection threads, while the atomic stop_ is read
 * without it. Polls and waits run in short slices, so setting stop_ soon ends the loops and lets
 * the destructor join the threads.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace crash_test {

LoopbackHttpServer::LoopbackHttpServer() {
  listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_ < 0) throw std::runtime_error("no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0) {
    ::close(listen_);
    throw std::runtime_error("cannot listen on loopback");
  }
  // The bind asked for port 0, so the kernel's choice has to be read back.
  socklen_t len = sizeof addr;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Started last: the loop needs listen_, and a throw above leaves no thread to join.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  // With the acceptor gone, nothing can be added to connections_ after the swap.
  acceptor_.join();
  std::vector<std::thread> open;
  {
    std::lock_guard<std::mutex> l(m_);
    open.swap(connections_);
  }
  // Joined without holding m_, because Handle locks it to find its answer and would deadlock.
  for (auto& t : open) t.join();
  ::close(listen_);
}

void LoopbackHttpServer::Serve(const std::string& path, Answer answer) {
  std::lock_guard<std::mutex> l(m_);
  answers_[path] = std::move(answer);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackHttpServer::Hits(const std::string& path) const {
  std::lock_guard<std::mutex> l(m_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

bool LoopbackHttpServer::Wait(float seconds) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (stop_) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !stop_;
}

void LoopbackHttpServer::AcceptLoop() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> l(m_);
    connections_.emplace_back([this, fd] { Handle(fd); });
  }
}

void LoopbackHttpServer::Handle(int fd) {
  std::string request;
  char buf[1024];
  // Stops at the blank line that ends the headers, so a request body is not waited for.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && !stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
  }
  std::string path;
  size_t sp = request.find(' ');
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from 4: "/a".
  if (sp != std::string::npos) path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
  Answer a;
  {
    std::lock_guard<std::mutex> l(m_);
    // Counted before the delay, and for unknown paths too.
    ++hits_[path];
    auto it = answers_.find(path);
    if (it != answers_.end()) a = it->second;
    else a = Answer{"not found", 404};
  }
  // MSG_NOSIGNAL makes a client that hung up a failed send instead of a SIGPIPE that ends the
  // process.
  auto send = [fd](const std::string& s) { return ::send(fd, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size()); };
  if (Wait(a.delaySeconds)) {
    std::string head = "HTTP/1.1 " + std::to_string(a.status) + " X\r\nContent-Type: " + a.contentType +
                       "\r\nContent-Length: " + std::to_string(a.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (send(head)) {
      if (a.trickleSeconds <= 0) {
        send(a.body);
      } else {
        const size_t steps = 20;
        // The + 1 keeps the step above zero for short bodies; 100 bytes go out as sixteen chunks
        // of 6 and one of 4.
        const size_t chunk = a.body.size() / steps + 1;
        for (size_t at = 0; at < a.body.size(); at += chunk) {
          if (!send(a.body.substr(at, chunk)) || !Wait(a.trickleSeconds / steps)) break;
        }
      }
    }
  }
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

}  // namespace crash_test

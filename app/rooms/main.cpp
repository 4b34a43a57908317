// crashrooms: the room server on its own. Logs to standard error; SIGINT or SIGTERM stops it cleanly.
//   crashrooms [--port N] [--bind HOST]
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/Text.h"
#include "engine/net/RoomServer.h"

namespace {
// A signal handler may portably write this type, so the handler only sets the flag and the service
// loop in main polls it.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  engine::net::ServerSettings settings;
  settings.port = 27015;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option given last, with no value after it, fails this test and ends in the unknown
    // argument branch with exit code 2.
    if ((a == "--port" || a == "--bind") && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--bind") {
        settings.bindHost = v;
        continue;
      }
      int32_t port = 0;
      // The range is checked before the cast to 16 bits, where 65536 would wrap to 0.
      if (!engine::text::TryParseInt(v, port) || port < 0 || port > 65535) {
        std::cerr << "crashrooms: bad --port '" << v << "'\n";
        return 2;
      }
      settings.port = static_cast<uint16_t>(port);
    } else if (a == "--help" || a == "-h") {
      std::cout << "usage: crashrooms [--port N] [--bind HOST]\n";
      return 0;
    } else {
      std::cerr << "crashrooms: unknown argument '" << a << "'\nusage: crashrooms [--port N] [--bind HOST]\n";
      return 2;
    }
  }
  settings.log = [](const std::string& line) { std::cerr << line << std::endl; };
  // Installed before the server starts, so a signal during startup skips the service loop and goes
  // straight to Stop.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  engine::net::RoomServer server(settings);
  std::string error;
  if (!server.Start(&error)) {
    std::cerr << "crashrooms: " << error << '\n';
    return 1;
  }
  while (!g_stop) server.Service(20);
  server.Stop();
  return 0;
}

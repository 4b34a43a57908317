/*
 * Turns the first stop signal into a flag that the frame loop polls, and puts the previous
 * handlers back when the StopSignals object is destroyed.
 */
#include "app/crashgame/StopSignals.h"

namespace crashgame {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t requested = 0;

void OnSignal(int sig) {
  if (requested) {
    // Asked twice: the default action, which ends the process now.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  requested = sig;
}

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so a signal from an earlier run cannot stop this one.
  requested = 0;
  struct sigaction on = {};
  on.sa_handler = OnSignal;
  sigemptyset(&on.sa_mask);
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &on, &previous_[i]);
}

StopSignals::~StopSignals() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

bool StopSignals::Requested() { return requested != 0; }
int StopSignals::Signal() { return requested; }

}  // namespace crashgame

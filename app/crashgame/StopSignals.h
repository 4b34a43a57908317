#pragma once
// Ending a run from outside: SIGINT, SIGTERM and SIGHUP ask the frame loop to stop at the next frame
// boundary, so the run ends (and saves the store) as it does at its normal end; a second signal ends
// the process at once. The handlers are in place while a StopSignals object lives.
#include <csignal>

namespace crashgame {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  static bool Requested();
  static int Signal();  // the signal that asked, 0 for none

 private:
  struct sigaction previous_[3] = {};
};

}  // namespace crashgame

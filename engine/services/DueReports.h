#pragma once
// The reports a service stand-in has promised for later: each runs once its time has come, in time
// order (ties in the order promised). A report promised while others run waits for the next run, so
// none arrives inside the call that caused it.
#include <functional>
#include <vector>

namespace engine {

class DueReports {
 public:
  void Add(double due, std::function<void()> report);
  void RunDue(double now);
  void Clear() { pending_.clear(); }
  bool empty() const { return pending_.empty(); }

 private:
  struct Pending {
    double due;
    long order;
    std::function<void()> report;
  };
  std::vector<Pending> pending_;
  long nextOrder_ = 0;
};

}  // namespace engine

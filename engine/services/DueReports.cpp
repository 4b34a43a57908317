/*
 * Keeps promised callbacks in an unsorted list and, on each run, repeatedly picks the earliest by
 * due time and then by order.
 */
#include "engine/services/DueReports.h"

#include <algorithm>

namespace engine {

void DueReports::Add(double due, std::function<void()> report) {
  pending_.push_back({due, nextOrder_++, std::move(report)});
}

void DueReports::RunDue(double now) {
  const long last = nextOrder_;
  for (;;) {
    auto it = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (it == pending_.end() || it->due > now || it->order >= last) return;
    auto report = std::move(it->report);
    // Erased before the call, because the report may call Add or Clear and invalidate the
    // iterator.
    pending_.erase(it);
    report();
  }
}

}  // namespace engine

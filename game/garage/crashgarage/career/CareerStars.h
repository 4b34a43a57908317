#pragma once
// The stored stars of the career's trials, read in one place: a stored count outside 0..3 (a damaged
// store) counts as the nearest valid one and is logged, so it can neither open a whole series nor
// push its totals past the maximum.
namespace career {

int DerbyTrialStars(int id);       // derby trials 0 .. 14
int CrashArenaTrialStars(int id);  // crash-arena trials 1 .. 51

// Trials with at least one star and stars summed over one series.
struct SeriesProgress {
  int completed = 0;
  int stars = 0;
};
SeriesProgress DerbyProgress();
SeriesProgress CrashArenaProgress();

}  // namespace career

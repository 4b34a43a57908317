/*
 * Reads stored trial stars through a range check and adds them up per series. The progress
 * functions pass the checked readers to Sum, so totals and single trials agree.
 */
#include "game/garage/crashgarage/career/CareerStars.h"

#include <string>

#include "engine/core/Log.h"
#include "game/profile/oddscripts/GameConstants.h"
#include "game/profile/oddscripts/GameData.h"

namespace career {

namespace {

int Checked(int stored, const char* series, int id) {
  if (stored >= 0 && stored <= 3) return stored;
  engine::Debug::LogWarning(std::string("[AbstractTrialItem] stored stars ") + std::to_string(stored) + " of " +
                            series + " trial " + std::to_string(id) + " are outside 0..3");
  // Clamps to the nearer end: -2 becomes 0 and 7 becomes 3.
  return stored < 0 ? 0 : 3;
}

template <class Read>
SeriesProgress Sum(int first, int last, Read read) {
  // Both ends of the range count. Stars of 3, 0 and 2 give completed 2 and stars 5.
  SeriesProgress p;
  for (int id = first; id <= last; ++id) {
    const int s = read(id);
    if (s > 0) ++p.completed;
    p.stars += s;
  }
  return p;
}

}  // namespace

int DerbyTrialStars(int id) { return Checked(GameData::GetDerbyTrialStarsCount(id), "derby", id); }
int CrashArenaTrialStars(int id) { return Checked(GameData::GetTrialStarsCount(id), "crash-arena", id); }

// Derby ids start at 0, so the last is the count minus one; crash-arena ids start at 1 and end at
// the count itself.
SeriesProgress DerbyProgress() { return Sum(0, GameConstants::DerbyTrialsCount - 1, DerbyTrialStars); }
SeriesProgress CrashArenaProgress() { return Sum(1, GameConstants::NEWFREEMODETrialsCount, CrashArenaTrialStars); }

}  // namespace career

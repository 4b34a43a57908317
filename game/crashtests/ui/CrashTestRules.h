#pragma once
// What every crash test shares: star counts, stored bests, the end panel's rough deformation and
// survival figures, the run counter read by the rate-us panel, and the analytics call.
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace crashtests {

// Stars of a result: the result cut toward zero, divided by `step` in whole numbers, 0..3.
int StarsFor(float result, int step);

float ReadBestFloat(std::string_view key);
int ReadBestInt(std::string_view key);
// Stores `result` only when it beats the stored best strictly; true when it did.
bool StoreBestIfGreater(std::string_view key, float result);
bool StoreBestIfGreater(std::string_view key, int result);

struct FakeStats {
  float deformation = 0;  // percent, 0..100
  float survival = 100;   // percent, 0..100
};
// Deformation is drawn first (speed ± 70 %), survival second (speed ± 50 %).
FakeStats DrawFakeStats(float speed);

// Up to seven significant digits, no trailing zeros ("42.5", "100", "0").
std::string GeneralFloat(float v);
std::string WholeNumber(float v);  // cut toward zero
std::string TwoDecimals(float v);  // "1.50"
int Whole(float v);                // cut toward zero, within the int range

// Appends to a label's caption (a missing label is skipped).
void Append(engine::Text* label, std::string_view suffix);

// Raises "SessionLevelsCompleted" by one.
void CountFinishedLevel();
int FinishedLevels();

void SendAnalytics(std::string_view eventName);

}  // namespace crashtests

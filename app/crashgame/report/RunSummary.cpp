/*
 * Looks at the active scene after a run and describes what it ended on, reading the result back
 * from the texts on screen. RunSummary tries the crash-test end panel first, then the first active
 * result popup, and returns an empty string if neither is up. The helpers gather the drawn texts
 * as single lines and pick values out by their prefix, so a changed label on the panel shows up
 * here as "?".
 */
#include "app/crashgame/report/RunSummary.h"

#include <sstream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/crashtests/ui/GameEndPanel.h"
#include "game/crashtests/ui/GameOverPopup.h"

namespace crashgame {
namespace {

// The texts shown under an object, in tree order, each line on its own.
std::vector<std::string> ShownTexts(const engine::GameObject* root) {
  std::vector<std::string> out;
  for (const engine::Text* t : root->GetComponentsInChildren<engine::Text>()) {
    if (!t->IsDrawn()) continue;
    std::istringstream lines(t->plainText());
    for (std::string line; std::getline(lines, line);) {
      // Lines that are empty or hold only spaces are left out, so they add no empty fields to the
      // joined output.
      if (line.find_first_not_of(' ') != std::string::npos) out.push_back(line);
    }
  }
  return out;
}

// "result: 141/200km/h" gives "141/200km/h" for the prefix "result: ".
std::string After(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const std::string& l : lines) {
    if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
  }
  return "?";
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += (out.empty() ? "" : " | ") + t;
  return out;
}

std::string EndPanelSummary(const std::string& scene, const GameEndPanel& panel) {
  int full = 0;
  for (const auto& star : panel.StarsImages) {
    // A star counts as full when it shows the panel's own fullStar sprite. The check that fullStar
    // is set keeps stars without a sprite from matching a missing one.
    if (star && panel.fullStar && star->sprite == panel.fullStar) ++full;
  }
  std::string rating = panel.StarsResultText ? panel.StarsResultText->plainText() : "?";
  std::vector<std::string> results;
  if (panel.CurrAndBestResultText) {
    std::istringstream lines(panel.CurrAndBestResultText->plainText());
    for (std::string line; std::getline(lines, line);) results.push_back(line);
  }
  std::vector<std::string> texts = ShownTexts(panel.gameObject());
  std::string crashSpeed = After(texts, "crash speed: ");
  std::ostringstream s;
  s << "summary: " << scene << ": ";
  // The impact speed is looked up among the drawn texts, result and best in the
  // CurrAndBestResultText lines. Without a "crash speed: " line, the summary starts with the
  // result alone.
  if (crashSpeed != "?") s << "impact speed " << crashSpeed << ", result " << After(results, "result: ");
  else s << "result " << After(results, "result: ");
  s << ", rating " << rating << ", stars " << full << "/" << panel.StarsImages.size() << ", best "
    << After(results, "best: ") << '\n';
  s << "end panel: " << Joined(texts) << '\n';
  return s.str();
}

}  // namespace

std::string RunSummary() {
  std::string scene = engine::SceneManager::GetActiveScene().name();
  GameEndPanel* panel = GameEndPanel::Current();
  // A current panel may exist while hidden, so it counts only when active in the hierarchy.
  if (panel && panel->gameObject()->activeInHierarchy()) return EndPanelSummary(scene, *panel);
  for (GameOverPopup* popup : engine::FindObjectsOfType<GameOverPopup>()) {
    if (popup->gameObject()->activeInHierarchy()) {
      return "summary: " + scene + ": result popup: " + Joined(ShownTexts(popup->gameObject())) + '\n';
    }
  }
  return {};
}

}  // namespace crashgame

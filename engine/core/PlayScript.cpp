/*
 * Turns script text into a time-sorted list of lines and runs them against the engine's input,
 * scenes, time and preferences. Commands live in one table shared by all scripts; Parse checks
 * each line against it, so modules must register theirs before parsing. RunDue then walks the list
 * with next_, looking the handler up again by name. Each frame needs BeginFrame before RunDue, or
 * a key pressed by the script would be let go before the frame sees it.
 */
#include "engine/core/PlayScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"

namespace engine {
namespace {
std::map<std::string, PlayScript::CommandInfo, std::less<>>& Commands() {
  static std::map<std::string, PlayScript::CommandInfo, std::less<>> c;
  return c;
}
// Keys put down by "key", shared by all scripts; BeginFrame lifts them and empties the list.
std::vector<KeyCode>& PressedOnce() {
  static std::vector<KeyCode> k;
  return k;
}
// Handlers receive only their Line, not the script, so "quit" leaves its request here for RunDue
// to pick up.
bool g_quit = false;
// The latest time a line may name, as the runner's longest run.
constexpr int kMaxTime = 1'000'000;

std::string Trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

// Refuses magnitudes above 1e6 and leaves `out` untouched on failure, so callers keep their
// default.
bool ParseValue(std::string_view s, float& out) {
  double d = 0;
  if (!text::ParsePlainNumber(s, d) || std::fabs(d) > 1e6) return false;
  out = static_cast<float>(d);
  return true;
}

// Key or axis: "space" is a key; anything else is an axis set to the value.
std::string Hold(const std::string& name, float value) {
  KeyCode k = KeyCodeFromName(name);
  if (k != KeyCode::None) {
    Input::SetKey(k, value != 0.f);
  } else {
    Input::SetAxis(name, value);
  }
  return {};
}

void RegisterCoreCommands() {
  // Runs once, at the first HasCommand or Parse. A core name registered by a module before that is
  // overwritten; one registered afterwards replaces the core command.
  static bool done = false;
  if (done) return;
  done = true;
  PlayScript::RegisterCommand("key", 1, [](const PlayScript::Line& l) -> std::string {
    KeyCode k = KeyCodeFromName(l.args[0]);
    if (k == KeyCode::None) return "unknown key " + text::QuoteForMessage(l.args[0]);
    Input::SetKey(k, true);
    PressedOnce().push_back(k);
    return {};
  });
  PlayScript::RegisterCommand("hold", 1, [](const PlayScript::Line& l) -> std::string {
    float v = 1.f;
    if (l.args.size() > 1 && !ParseValue(l.args[1], v)) return "bad value " + text::QuoteForMessage(l.args[1]);
    return Hold(l.args[0], v);
  });
  PlayScript::RegisterCommand("release", 1, [](const PlayScript::Line& l) { return Hold(l.args[0], 0.f); });
  PlayScript::RegisterCommand("axis", 2, [](const PlayScript::Line& l) -> std::string {
    float v = 0.f;
    if (!ParseValue(l.args[1], v)) return "bad value " + text::QuoteForMessage(l.args[1]);
    Input::SetAxis(l.args[0], v);
    return {};
  });
  PlayScript::RegisterCommand("load", 1, [](const PlayScript::Line& l) -> std::string {
    return SceneManager::LoadScene(l.rest) ? std::string() : "unknown scene " + text::QuoteForMessage(l.rest);
  });
  PlayScript::RegisterCommand("timescale", 1, [](const PlayScript::Line& l) -> std::string {
    float v = 1.f;
    if (!ParseValue(l.args[0], v) || v < 0.f || v > 100.f) return "bad time scale " + text::QuoteForMessage(l.args[0]);
    Time::SetTimeScale(v);
    return {};
  });
  // What a menu hands to the next scene through the store ("IsDerby", "SceneName" ...).
  PlayScript::RegisterCommand("pref", 2, [](const PlayScript::Line& l) -> std::string {
    float v = 0.f;
    // The round trip through int rejects fractions: 2.5 becomes 2 and differs, while 3 stays 3.
    // ParseValue's limit keeps the cast within int range.
    if (!ParseValue(l.args[1], v) || v != static_cast<float>(static_cast<int>(v))) {
      return "bad whole number " + text::QuoteForMessage(l.args[1]);
    }
    PlayerPrefs::SetInt(l.args[0], static_cast<int>(v));
    return {};
  });
  PlayScript::RegisterCommand("pref-text", 2, [](const PlayScript::Line& l) -> std::string {
    // Takes the text from `rest` rather than from `args` so that spacing inside the value
    // survives: "Title  Big  Car" stores "Big  Car" under Title.
    std::string value = l.rest.substr(l.rest.find(l.args[0]) + l.args[0].size());
    value.erase(0, value.find_first_not_of(" \t"));
    PlayerPrefs::SetString(l.args[0], value);
    return {};
  });
  PlayScript::RegisterCommand("expect-timescale", 1, [](const PlayScript::Line& l) -> std::string {
    float v = 1.f;
    if (!ParseValue(l.args[0], v)) return "bad time scale " + text::QuoteForMessage(l.args[0]);
    const float now = Time::timeScale();
    if (std::abs(now - v) <= 1e-4f) return {};
    return "expected time scale " + l.args[0] + ", found " + text::ToString(now);
  });
  // Restarts the game's random stream, as --seed does at the start: what follows plays the same
  // whatever the earlier part of the run drew.
  PlayScript::RegisterCommand("seed", 1, [](const PlayScript::Line& l) -> std::string {
    int32_t seed = 0;
    if (!text::ParsePlainInt(l.args[0], seed)) {
      return "bad seed " + text::QuoteForMessage(l.args[0]) + " (a whole number)";
    }
    Random::InitState(seed);
    return {};
  });
  PlayScript::RegisterCommand("log", 0, [](const PlayScript::Line& l) -> std::string {
    Debug::Log("[PlayScript] " + l.rest);
    return {};
  });
  PlayScript::RegisterCommand("expect-scene", 1, [](const PlayScript::Line& l) -> std::string {
    // Compared with `rest`, not the first word, so scene names may contain spaces.
    const std::string& name = SceneManager::GetActiveScene().name();
    return name == l.rest ? std::string() : "expected scene '" + l.rest + "', found '" + name + "'";
  });
  // The phone sending the app to the background and bringing it back.
  PlayScript::RegisterCommand("pause-app", 0, [](const PlayScript::Line&) -> std::string {
    Application::SetPaused(true);
    return {};
  });
  PlayScript::RegisterCommand("resume-app", 0, [](const PlayScript::Line&) -> std::string {
    Application::SetPaused(false);
    return {};
  });
  PlayScript::RegisterCommand("quit", 0, [](const PlayScript::Line&) -> std::string {
    g_quit = true;
    return {};
  });
}
}  // namespace

void PlayScript::RegisterCommand(std::string name, int minArgs, Handler run) {
  Commands()[std::move(name)] = CommandInfo{std::move(run), minArgs};
}

bool PlayScript::HasCommand(std::string_view name) {
  RegisterCoreCommands();
  return Commands().find(name) != Commands().end();
}

bool PlayScript::Parse(std::string_view text, std::string* error) {
  RegisterCoreCommands();
  lines_.clear();
  next_ = 0;
  shift_ = 0;
  waitingSince_ = -1;
  // A byte-order mark is how some editors begin a UTF-8 file.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  // A single bad line empties the list, so a refused script never runs in part.
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(number) + ": " + why;
    lines_.clear();
    return false;
  };
  while (std::getline(in, raw)) {
    ++number;
    std::string s = Trim(raw);
    if (s.empty() || s[0] == '#') continue;
    std::istringstream words(s);
    std::string at, when, command;
    words >> at >> when >> command;
    if (at != "at") return fail("expected 'at <seconds> <command>', got " + text::QuoteForMessage(s));
    Line line;
    line.number = number;
    double t = 0;
    if (!text::ParsePlainNumber(when, t) || t < 0 || t > kMaxTime)
      return fail("bad time " + text::QuoteForMessage(when) + " (seconds, 0 to " + std::to_string(kMaxTime) + ")");
    line.at = t;
    if (command.empty()) return fail("missing command");
    // The search begins after the time, so `pos` lands just past the command word. For "at 5 log
    // hi" the time ends at 4, "log" is found at 5 and pos is 8, which leaves "hi" as the rest.
    size_t pos = s.find(command, s.find(when) + when.size()) + command.size();
    if (command == "until") {
      // The word read as the command was only the prefix; the real command follows the limit, and
      // `pos` moves past it. In "at 5 until 30 expect-scene DerbyArena" waitUpTo is 30 and the
      // rest is "DerbyArena".
      std::string limit;
      command.clear();
      words >> limit >> command;
      double up = 0;
      if (!text::ParsePlainNumber(limit, up) || up <= 0 || up > kMaxTime)
        return fail("bad wait " + text::QuoteForMessage(limit) + " (seconds, above 0 to " + std::to_string(kMaxTime) + ")");
      if (command.empty()) return fail("'until' needs a command");
      line.waitUpTo = up;
      pos = s.find(command, s.find(limit, pos) + limit.size()) + command.size();
    }
    auto it = Commands().find(command);
    if (it == Commands().end()) return fail("unknown command " + text::QuoteForMessage(command));
    line.command = command;
    std::string word;
    while (words >> word) line.args.push_back(word);
    line.rest = Trim(std::string_view(s).substr(pos));
    // Only a minimum is checked; extra words stay in `args` and `rest` for the handler to use or
    // ignore.
    if (static_cast<int>(line.args.size()) < it->second.minArgs) {
      return fail("'" + command + "' needs " + std::to_string(it->second.minArgs) + " argument(s)");
    }
    lines_.push_back(std::move(line));
  }
  // Lines may be written in any time order. The stable sort keeps file order for equal times, so
  // "hold" before "key" at the same second still runs first.
  std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.at < b.at; });
  return true;
}

bool PlayScript::LoadFile(const std::string& path, std::string* error) {
  std::error_code ec;
  // Some platforms let a directory be opened as a file, which would then read as an empty script.
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = "'" + path + "' is a directory, not a play script";
    return false;
  }
  std::ifstream f(path);
  if (!f) {
    if (error) *error = "cannot read script '" + path + "'";
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return Parse(ss.str(), error);
}

void PlayScript::RunDue(double now) {
  // One call runs every line that has come due, so a long frame skips none. The small tolerance
  // keeps rounding in `now` from delaying a line by a frame.
  while (next_ < lines_.size() && lines_[next_].at + shift_ <= now + 1e-9) {
    const Line& l = lines_[next_];
    auto it = Commands().find(l.command);
    std::string err;
    // An exception from a handler counts as a failure of that line, and the script goes on.
    try {
      err = it->second.run(l);
    } catch (const std::exception& e) {
      err = e.what();
    }
    if (l.waitUpTo > 0) {
      if (waitingSince_ < 0) waitingSince_ = now;
      // Returning without moving next_ retries this line on the next call and holds back all later
      // ones. With "at 5 until 30" first tried at 5, failures stay quiet until 35; the one at that
      // point is reported.
      if (!err.empty() && now - waitingSince_ < l.waitUpTo - 1e-9) return;  // again next frame
      if (!err.empty()) err = "still failing after " + text::ToString(static_cast<float>(l.waitUpTo)) + " s: " + err;
      // The lines after it keep their distance from the moment it came true.
      shift_ = std::max(shift_, now - l.at);
      waitingSince_ = -1;
    }
    ++next_;
    if (!err.empty()) {
      ++failures_;
      Debug::LogError("[PlayScript] line " + std::to_string(l.number) + " (" + l.command + "): " + err);
    }
    // Moves the request into this script and clears the shared flag, so another script does not
    // inherit it. The loop is not cut short: other lines already due still run.
    if (g_quit) {
      quit_ = true;
      g_quit = false;
    }
  }
}

void PlayScript::BeginFrame() {
  // Also lifts a key that "hold" had put down, if "key" named it as well.
  for (KeyCode k : PressedOnce()) Input::SetKey(k, false);
  PressedOnce().clear();
}

}  // namespace engine

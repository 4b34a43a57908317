/*
 * Turns command-line arguments into an Options value and plays one scene with it, in a window or
 * headless. RunMain parses and hands over to Run, which checks the scene, display, script and
 * store before any game object is made. The order of the set-up matters: the runtime is reset
 * first, and the store, random seed, log printer and service settings are in place before
 * LoadScene. Then either window::Play or the frame loop here drives the run. Both meet at one
 * ending that runs the last script lines, prints what the run left, saves the store and works out
 * the exit code.
 */
#include "app/crashgame/Runner.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <thread>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/PlayScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "app/crashgame/StopSignals.h"
#include "engine/net/RoomService.h"
#include "app/crashgame/report/RunSummary.h"
#include "app/crashgame/window/WindowLoop.h"
#include "engine/render/Window.h"
#include "scenes/AllScenes.h"
#include "scenes/profile/ProfileObjects.h"
#include "scenes/services/ServiceObjects.h"

namespace crashgame {
namespace {

std::string Usage() {
  return std::string("usage: crashgame [--headless | --window] [--scene NAME | --crash-tests] [--seconds S] [--fps F] [--seed N]\n"
                     "                 [--store FILE | --memory-store] [--script FILE | --play]\n"
                     "                 [--quiet | --log-level log|warning|error|none]\n"
                     "                 [--size WxH] [--screenshot FILE [--at SECONDS]] [--rooms HOST:PORT] [--realtime]\n") +
         kServiceUsage + "       crashgame --list-scenes\n";
}

// Longest run and fastest frame rate that make sense; beyond them a run plays no frame or never ends.
constexpr float kMaxSeconds = 1'000'000.f;
// At both limits a run has 1,000,000 * 1000 = 1e9 frames, which still fits the long that counts
// them in Run, even where long has 32 bits.
constexpr float kMaxFps = 1000.f;

// A plain decimal number from lo to hi, else false with the range in *error.
bool ParseRanged(const std::string& option, const std::string& v, float lo, float hi, float* out, std::string* error) {
  double d = 0;
  if (!engine::text::ParsePlainNumber(v, d) || d < lo || d > hi) {
    std::ostringstream m;
    m << "bad " << option << ' ' << engine::text::QuoteForMessage(v) << " (a number from " << lo << " to " << hi << ')';
    *error = m.str();
    return false;
  }
  *out = static_cast<float>(d);
  return true;
}

// Pairs of options that only make sense together or in order.
bool CheckCombination(const Options& o, std::string* error) {
  if (o.screenshotAt >= 0.f && o.screenshot.empty()) {
    *error = "--at needs --screenshot FILE";
    return false;
  }
  // The error_code overload keeps is_directory from throwing. A path that does not exist gives
  // false here and is left for LoadFile in Run to deal with.
  std::error_code ec;
  if (!o.script.empty() && std::filesystem::is_directory(o.script, ec)) {
    *error = "--script " + engine::text::QuoteForMessage(o.script) + " is a directory, not a play script";
    return false;
  }
  return true;
}

// Splits at the first 'x': in "1280x720" it is at index 4, giving 1280 and 720. Both halves must
// be plain integers from 64 to 8192, and *w and *h are written only once both have passed.
bool ParseSize(const std::string& v, int* w, int* h) {
  size_t x = v.find('x');
  if (x == std::string::npos) return false;
  int32_t a = 0, b = 0;
  if (!engine::text::ParsePlainInt(v.substr(0, x), a) || !engine::text::ParsePlainInt(v.substr(x + 1), b)) return false;
  constexpr int32_t kMin = 64, kMax = 8192;
  if (a < kMin || b < kMin || a > kMax || b > kMax) return false;
  *w = a;
  *h = b;
  return true;
}

}  // namespace

// Walks the arguments from left to right and writes straight into *o, so a later --window replaces
// an earlier --headless, and --log-level an earlier --quiet. The first bad argument stops the walk
// and can leave *o partly filled; use it only after a true result.
bool ParseOptions(const std::vector<std::string>& args, Options* o, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i onto it, so the loop's ++i then steps past
    // both. It is taken even if it looks like an option: "--scene --fps" asks for a scene called
    // "--fps".
    auto value = [&](std::string* v) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        *error = a + " needs a value";
        return false;
      }
      *v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o->display = Options::Display::Headless;
    } else if (a == "--window") {
      o->display = Options::Display::Window;
    } else if (a == "--screenshot") {
      if (!value(&o->screenshot)) return false;
    } else if (a == "--at") {
      if (!value(&v)) return false;
      if (!ParseRanged(a, v, 0.f, kMaxSeconds, &o->screenshotAt, error)) return false;
    } else if (a == "--size") {
      if (!value(&v)) return false;
      if (!ParseSize(v, &o->width, &o->height)) {
        *error = "bad --size " + engine::text::QuoteForMessage(v) + " (WxH, 64 to 8192 each)";
        return false;
      }
    } else if (a == "--rooms") {
      if (!value(&v)) return false;
      if (!engine::net::RoomService::ParseAddress(v, &o->roomsHost, &o->roomsPort)) {
        *error = "bad --rooms " + engine::text::QuoteForMessage(v) + " (HOST:PORT)";
        return false;
      }
    } else if (a == "--quiet") {
      o->logLevel = LogLevel::None;
    } else if (a == "--log-level") {
      if (!value(&v)) return false;
      if (!ParseLogLevel(v, &o->logLevel)) {
        *error = "bad --log-level " + engine::text::QuoteForMessage(v) + " (log, warning, error or none)";
        return false;
      }
    } else if (a == "--realtime") {
      o->realtime = true;
    } else if (a == "--play") {
      o->playShipped = true;
    } else if (a == "--list-scenes") {
      o->listScenes = true;
    } else if (a == "--help" || a == "-h") {
      o->help = true;
    } else if (a == "--memory-store") {
      o->memoryStore = true;
    } else if (a == "--scene") {
      if (!value(&o->scene)) return false;
    } else if (a == "--first-scene") {
      // Undoes an earlier --scene, so that Run falls back to its default choice; a --scene after
      // it still counts.
      o->scene.clear();
    } else if (a == "--crash-tests") {
      o->crashTests = true;
    } else if (a == "--store") {
      if (!value(&o->store)) return false;
    } else if (a == "--script") {
      if (!value(&o->script)) return false;
    } else if (a == "--seconds") {
      if (!value(&v)) return false;
      if (!ParseRanged(a, v, 0.f, kMaxSeconds, &o->seconds, error)) return false;
      o->secondsSet = true;
    } else if (a == "--fps") {
      if (!value(&v)) return false;
      // The lower bound of 1 also keeps the frame length 1 / fps in Run from dividing by zero.
      if (!ParseRanged(a, v, 1.f, kMaxFps, &o->fps, error)) return false;
      o->fpsSet = true;
    } else if (a == "--seed") {
      if (!value(&v)) return false;
      int32_t s = 0;
      if (!engine::text::ParsePlainInt(v, s)) {
        *error = "bad --seed " + engine::text::QuoteForMessage(v) + " (a whole number)";
        return false;
      }
      o->seed = s;
      o->seedSet = true;
    } else if (OptionResult r = ParseServiceOption(args, i, &o->services, error); r != OptionResult::NotMine) {
      // Parsed needs no more work, since ParseServiceOption has already moved i onto the value.
      // NotMine leaves i alone and ends in the unknown-argument branch below.
      if (r == OptionResult::Bad) return false;
    } else {
      *error = "unknown argument " + engine::text::QuoteForMessage(a);
      return false;
    }
  }
  // Checked after the walk, so --at may come before its --screenshot.
  return CheckCombination(*o, error);
}

int Run(const Options& o, std::ostream& out, std::ostream& err) {
  engine::Loop::Reset();  // every run starts on a fresh runtime, its clock at zero, as a new process would
  scenes::RegisterAll();
  if (o.help) {
    out << Usage();
    return 0;
  }
  if (o.listScenes) {
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) {
      out << i << ' ' << engine::SceneManager::NameOfBuildIndex(i) << '\n';
    }
    return 0;
  }

  // A named scene wins over --crash-tests, which wins over the ordinary first scene. An unknown
  // name is refused before the store is opened.
  std::string scene = !o.scene.empty() ? o.scene : o.crashTests ? scenes::CrashTestFrontEnd() : scenes::FirstScene();
  if (!engine::SceneManager::IsRegistered(scene)) {
    err << "crashgame: unknown scene '" << scene << "' (see --list-scenes)\n";
    return 1;
  }

  // Expectations on the log read everything logged since the run began.
  engine::LogCapture captured;
  // An empty result means that the expectation holds. The level from --quiet or --log-level goes
  // to LogPrinter only, not to this capture.
  engine::PlayScript::RegisterCommand("expect-log", 1, [&captured](const engine::PlayScript::Line& l) -> std::string {
    return captured.Contains(l.rest) ? std::string() : "no log line contains '" + l.rest + "'";
  });

  // A window where a display is available; --window insists on one, a screenshot needs one.
  bool windowed = false;
  if (o.display != Options::Display::Headless) {
    std::string why;
    windowed = engine::render::DisplayAvailable(&why);
    // With Display::Auto and no screenshot a missing display is no error: windowed stays false and
    // the run goes headless.
    if (!windowed && (o.display == Options::Display::Window || !o.screenshot.empty())) {
      err << "crashgame: no window: " << why << '\n';
      return 1;
    }
  } else if (!o.screenshot.empty()) {
    err << "crashgame: --screenshot needs the window, not --headless\n";
    return 1;
  }

  engine::PlayScript script;
  std::string scriptPath = o.script;
  // A file given with --script takes precedence over --play.
  if (o.playShipped && scriptPath.empty()) {
    scriptPath = scenes::ShippedPlayScript(scene);
    if (scriptPath.empty()) out << "crashgame: the scene '" << scene << "' ships no play script; playing without one\n";
  }
  if (!scriptPath.empty()) {
    std::string why;
    if (!script.LoadFile(scriptPath, &why)) {
      err << "crashgame: " << scriptPath << ": " << why << '\n';
      return 1;
    }
  }

  if (o.memoryStore) {
    engine::PlayerPrefs::Use(engine::KeyValueStore::InMemory());
  } else {
    std::string path = o.store.empty() ? engine::KeyValueStore::DefaultPath() : o.store;
    std::string why;
    auto store = engine::KeyValueStore::OpenFile(path, &why);
    if (!store) {
      err << "crashgame: cannot open the store '" << path << "': " << why << '\n';
      return 1;
    }
    engine::PlayerPrefs::Use(std::move(store));
  }

  // Without --seed the clock supplies one; the mask keeps the low 31 bits, so the cast to int
  // cannot give a negative number. seedSet decides, not the value, so --seed 0 is a real seed.
  int seed = o.seedSet ? o.seed
                       : static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
  engine::Random::InitState(seed);

  LogPrinter printer(out, o.logLevel);

  // Ctrl-C, a terminal closing or a polite kill end the run at a frame boundary, saving as at its end.
  StopSignals stopSignals;
  // Headless frames wait for the room server's answers; the window's follow the clock.
  engine::net::RoomService::SetServerAddress(o.roomsHost, o.roomsPort);
  engine::net::RoomService::SetRequestWaitMs(windowed ? 0 : 250);

  // The profile lives for the whole run, whatever scenes come and go.
  scenes::profile::AddProfileObjects();
  // The stand-in services as the options script them; a run that does not start on the boot scene
  // gets the boot scene's service objects too, switched on at once.
  ApplyServiceOptions(o.services);
  if (scene != engine::SceneManager::NameOfBuildIndex(0)) scenes::services::AddServiceObjects();
  engine::SceneManager::LoadScene(scene);
  int code = 0;
  // NotOpened doubles as "nothing has been played yet": it holds when no window was wanted and
  // when window::Play could not open one, and the headless loop below starts from either case.
  window::Outcome played = window::Outcome::NotOpened;
  if (windowed) {
    std::string why;
    played = window::Play(o, script, err, &why);
    if (played == window::Outcome::NotOpened) {
      if (o.display == Options::Display::Window || !o.screenshot.empty()) {
        err << "crashgame: no window: " << why << '\n';
        return 1;
      }
      out << "crashgame: no window (" << why << "), playing headless\n";
    }
    if (played == window::Outcome::Failed) code = 1;
  }
  if (played == window::Outcome::NotOpened) {
    const float dt = 1.f / o.fps;
    // 10 s at 60 fps gives ceil(599.9999) = 600 frames, and 0.01 s gives ceil(0.5999) = 1, so a
    // part frame is played whole. The 1e-4 absorbs float rounding: a product of 6.00001 stays 6
    // frames instead of becoming 7.
    long frames = std::lround(std::ceil(o.seconds * o.fps - 1e-4));
    // Games on one room server keep pace with each other only when none runs ahead of the clock.
    const auto start = std::chrono::steady_clock::now();
    for (long f = 0; f < frames && !StopSignals::Requested(); ++f) {
      // Waits for a moment counted from the start, not for one frame length, so delays do not add
      // up and a late frame is caught up by the next ones. At 60 fps, frame 120 begins about 2 s
      // after the start at the earliest.
      if (o.realtime) std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                       std::chrono::duration<double>(f * static_cast<double>(dt))));
      engine::PlayScript::BeginFrame();
      // Script lines due by now run before the frame is stepped, so that frame already sees their
      // effect. A quit line ends the run without another step.
      script.RunDue(engine::Time::realtimeSinceStartup());
      if (script.quitRequested()) break;
      engine::Loop::StepFrame(dt);
    }
  }
  // Read once, so that the skipped script lines, the message and the exit code below all go by the
  // same answer.
  const int stoppedBy = StopSignals::Signal();
  // Lines due exactly at the end still run.
  if (!stoppedBy) script.RunDue(engine::Time::realtimeSinceStartup());
  if (played == window::Outcome::NotOpened) out << RunSummary();
  out << PendingNotificationLines();

  bool saved = engine::PlayerPrefs::Save();
  // A run ended by a signal is not blamed for script lines that were not yet due, though lines
  // that failed are still reported.
  if (stoppedBy) {
    err << "crashgame: ended by signal " << stoppedBy << (saved ? "; the store is saved\n" : "\n");
  } else if (!script.finished()) {
    err << "crashgame: the run ended with " << script.remaining() << " script line(s) not yet due\n";
    code = 1;
  }
  if (script.failures() > 0) {
    err << "crashgame: " << script.failures() << " script line(s) failed\n";
    code = 1;
  }
  // A failed save outranks the signal and gives 1. Otherwise a signal replaces whatever code was
  // set above: SIGINT, number 2, gives 130.
  if (!saved) {
    err << "crashgame: the store could not be saved\n";
    code = 1;
  } else if (stoppedBy) {
    code = 128 + stoppedBy;
  }
  out.flush();
  return code;
}

int RunMain(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options o;
  std::string error;
  if (!ParseOptions(args, &o, &error)) {
    std::cerr << "crashgame: " << error << '\n' << Usage();
    return 2;
  }
  return Run(o, std::cout, std::cerr);
}

}  // namespace crashgame

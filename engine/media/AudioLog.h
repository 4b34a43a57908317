#pragma once
// What the game asked the speakers to do, in order: the headless stand-in for hearing it.
#include <string>
#include <vector>

namespace engine {

struct AudioEvent {
  enum class Kind { Play, OneShot, Stop, Pause, Music, MusicStop, Sound };
  Kind kind;
  std::string clip;    // clip or sound name
  std::string source;  // object name of the source ("" for the sound manager)
  float volume = 1;
  long frame = 0;
};

class AudioLog {
 public:
  static void Add(AudioEvent e);
  static const std::vector<AudioEvent>& events();
  static int Count(AudioEvent::Kind kind, const std::string& clip);
  static void Clear();
};

}  // namespace engine

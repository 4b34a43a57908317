#pragma once
// A sound by name: only its length matters headless. Clips are resources, so a folder of them
// ("Sounds/...") loads with Resources::LoadAll<AudioClip>.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, float length) : Object(std::move(name)), length_(length) {}
  static std::shared_ptr<AudioClip> Create(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), length);
  }
  // Registers a clip resource at `path`, named after the path's last part.
  static void Register(const std::string& path, float length);
  float length() const { return length_; }
  int frequency() const { return 44100; }
  int samples() const { return static_cast<int>(length_ * 44100); }

 private:
  float length_;
};

}  // namespace engine

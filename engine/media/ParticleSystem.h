#pragma once
// A particle effect. Headless it only counts: particles are emitted at the rate and by Emit, live their
// lifetime and are capped at maxParticles; plays, stops and bursts are recorded for tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.f;
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::white();
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.f;
  };
  enum class StopBehavior { StopEmittingAndClear, StopEmitting };
  struct Record {
    enum class Kind { Play, Stop, Emit, Clear } kind;
    int count = 0;
    long frame = 0;
  };

  MainModule main;
  EmissionModule emission;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  // Playing: emitting, or stopped emitting with particles still alive (as the engine reports it).
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  float time() const { return time_; }
  const std::vector<Record>& records() const { return records_; }

  void OnEnable() override;
  void Update() override;
  std::string_view TypeName() const override { return "ParticleSystem"; }

 private:
  template <class F>
  void ForTree(bool withChildren, F&& f);
  void Add(int n);
  std::vector<float> ages_;
  float time_ = 0, carry_ = 0;
  bool playing_ = false, emitting_ = false, paused_ = false;
  std::vector<Record> records_;
};

}  // namespace engine

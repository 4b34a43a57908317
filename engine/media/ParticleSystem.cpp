/*
 * Simulates an effect as a list of particle ages plus three flags: playing, emitting and paused.
 * Play, Stop, Pause and Clear change the flags, for one system or through ForTree for its children
 * too, and Update ages, removes and emits particles each frame. Playing outlasts emitting until
 * the last particle has died.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Add(int n) {
  int room = std::max(0, main.maxParticles - particleCount());
  for (int i = 0; i < std::min(n, room); ++i) ages_.push_back(0);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // Resuming keeps the time, the particles and the emitting flag that Pause left alone, and adds
    // no record.
    if (p.paused_) {
      p.paused_ = false;
      p.playing_ = true;
      return;
    }
    if (p.emitting_) return;
    p.playing_ = p.emitting_ = true;
    p.time_ = 0;
    p.carry_ = 0;
    p.records_.push_back({Record::Kind::Play, 0, Time::frameCount()});
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& p) {
    p.emitting_ = false;
    p.paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) p.ages_.clear();
    p.playing_ = !p.ages_.empty();
    p.records_.push_back({Record::Kind::Stop, 0, Time::frameCount()});
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    if (!p.playing_) return;
    p.playing_ = false;
    p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    p.ages_.clear();
    p.records_.push_back({Record::Kind::Clear, 0, Time::frameCount()});
    if (!p.emitting_) p.playing_ = false;
  });
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  Add(count);
  // Records the requested count, even when maxParticles let fewer in.
  records_.push_back({Record::Kind::Emit, count, Time::frameCount()});
  if (!paused_) playing_ = true;
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  if (!playing_) return;
  float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * main.simulationSpeed;
  // Ageing comes before emission, so particles added this frame start at age 0.
  for (float& a : ages_) a += dt;
  std::erase_if(ages_, [this](float a) { return a >= main.startLifetime; });
  if (emitting_) {
    float emitFor = dt;
    if (!main.loop && time_ + dt >= main.duration) {
      // Emits just for what is left of the duration: at time 4.75 of 5 with a step of 0.5, for
      // 0.25.
      emitFor = std::max(0.f, main.duration - time_);
      emitting_ = false;
    }
    time_ += dt;
    if (main.loop && main.duration > 0) time_ = std::fmod(time_, main.duration);
    if (emission.enabled) {
      // Keeps the fraction for later frames: rate 10 over 0.25 gives 2.5, so 2 are added and 0.5
      // carries over; the next such frame reaches 3.
      carry_ += emission.rateOverTime * emitFor;
      int n = static_cast<int>(carry_);
      carry_ -= static_cast<float>(n);
      Add(n);
    }
  }
  if (!emitting_ && ages_.empty()) playing_ = false;
}

}  // namespace engine

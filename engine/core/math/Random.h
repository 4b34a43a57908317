#pragma once
// Seedable pseudo-random numbers (xorshift128). `Rng` is an instance anyone can own; `Random` is the
// process-wide one the game calls. Same seed, same sequence, on every platform. Main thread only.

#include <cstdint>

#include "engine/core/math/Quaternion.h"

namespace engine {

class Rng {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit Rng(std::uint32_t seed = 0) { InitState(seed); }
    explicit Rng(State state) : state_(state) {}

    void InitState(std::uint32_t seed);
    State state() const { return state_; }
    void setState(State s) { state_ = s; }

    std::uint32_t NextUInt();
    // 0..1, both ends included.
    float value();
    // min..max, both ends included.
    float Range(float min, float max);
    // min..max-1; min when max <= min.
    int Range(int min, int max);
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();
    // Uniform over all rotations.
    Quaternion rotation();

private:
    State state_;
};

class Random {
public:
    static void InitState(int seed) { generator().InitState(static_cast<std::uint32_t>(seed)); }
    static Rng::State state() { return generator().state(); }
    static void setState(Rng::State s) { generator().setState(s); }

    static float value() { return generator().value(); }
    static float Range(float min, float max) { return generator().Range(min, max); }
    static int Range(int min, int max) { return generator().Range(min, max); }
    static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
    static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static Quaternion rotation() { return generator().rotation(); }

    // Starts from a fixed seed, so a run that never seeds is still reproducible.
    static Rng& generator();
};

}  // namespace engine

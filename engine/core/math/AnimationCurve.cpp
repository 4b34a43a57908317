/*
 * Keeps keyframes sorted by time and turns a time into a value. Evaluate finds the two keys around
 * the time and hands them to EvaluateSegment, which blends them with a Hermite formula, or solves
 * a Bezier when a facing side is weighted. The binary searches in Evaluate and AddKey rely on the
 * order that the keys setter and AddKey maintain.
 */
#include "engine/core/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool OutWeighted(const Keyframe& k) { return k.weightedMode == WeightedMode::Out || k.weightedMode == WeightedMode::Both; }
bool InWeighted(const Keyframe& k) { return k.weightedMode == WeightedMode::In || k.weightedMode == WeightedMode::Both; }

double Bezier(double p0, double p1, double p2, double p3, double u) {
    double v = 1.0 - u;
    return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

double Clamp01(double w) { return w < 0.0 ? 0.0 : (w > 1.0 ? 1.0 : w); }

double EvaluateSegment(const Keyframe& a, const Keyframe& b, double time) {
    // Evaluate returns early when b.time <= a.time, so dt is not zero here and s runs from 0
    // towards 1.
    double dt = static_cast<double>(b.time) - a.time;
    double s = (time - a.time) / dt;
    // An infinite tangent means a step: hold the left value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Tangents are slopes per unit of time; multiplying by dt makes them slopes per unit of s,
    // which both forms below need.
    double m0 = a.outTangent * dt;
    double m1 = b.inTangent * dt;

    if (!OutWeighted(a) && !InWeighted(b)) {
        double s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
               (s3 - s2) * m1;
    }

    // Weighted: handles reach w of the segment in time; with weights in 0..1 x(u) never turns back, so the
    // parameter for `time` is unique and a safeguarded Newton search finds it.
    double w0 = OutWeighted(a) ? Clamp01(a.outWeight) : 1.0 / 3.0;
    double w1 = InWeighted(b) ? Clamp01(b.inWeight) : 1.0 / 3.0;
    double x1 = w0, x2 = 1.0 - w1;
    // x(u) rises with u, so lo and hi keep the root between them. Starting at u = s is already
    // exact when both weights are 1/3, because then x(u) = u.
    double lo = 0.0, hi = 1.0, u = s;
    for (int i = 0; i < 50; ++i) {
        double x = Bezier(0.0, x1, x2, 1.0, u) - s;
        if (std::fabs(x) < 1e-9) break;
        if (x > 0.0) hi = u; else lo = u;
        double v = 1.0 - u;
        double dx = 3.0 * (v * v * x1 + 2.0 * v * u * (x2 - x1) + u * u * (1.0 - x2));
        // A flat slope yields -1, which lies outside the bracket and so forces a bisection step
        // instead of a division by almost zero.
        double next = dx > 1e-12 ? u - x / dx : -1.0;
        u = (next > lo && next < hi) ? next : 0.5 * (lo + hi);
    }
    // The height is the weight times the scaled tangent, so the handle keeps the tangent's slope:
    // outTangent 2, dt 3 and w0 0.5 put it 1.5 along in time and 3 up.
    double y1 = a.value + w0 * m0;
    double y2 = b.value - w1 * m1;
    return Bezier(a.value, y1, y2, b.value, u);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { this->keys(std::move(keys)); }

void AnimationCurve::keys(std::vector<Keyframe> keys) {
    // Stable, so keys that share a time keep their given order; just after that time Evaluate uses
    // the last of them as its left key.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with everything, so it would pass both range checks and leave upper_bound
    // at end().
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (b.time <= a.time) return b.value;
    return static_cast<float>(EvaluateSegment(a, b, time));
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With this slope on both facing sides the Hermite blend is a straight line: 0 to 10 over 2
    // time units gives a tangent of 5.
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Flat tangents leave only the 3s^2 - 2s^3 blend: a quarter of the way from 0 to 1 gives
    // 0.15625.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

}  // namespace engine

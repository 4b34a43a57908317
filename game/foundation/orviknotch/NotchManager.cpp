/*
 * Reads the safe area in pixels and rescales it in two ways. GetAnchors divides it by the screen
 * size and caches the pair, while the four offset getters go through Inset, which reads the screen
 * afresh on each call and scales to the canvas size. ParseApiLevel tells GetAnchors whether to
 * reduce the top anchor.
 */
#include "game/foundation/orviknotch/NotchManager.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/media/Device.h"
#include "engine/media/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Orvik::Notch {
namespace {

// Compares the squared length, so a vector shorter than about 0.00001 counts as zero.
bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 9.99999944e-11f; }

}  // namespace

int NotchManager::ParseApiLevel(std::string_view os) {
  size_t dash = os.find('-');
  if (dash == std::string_view::npos) return -1;
  // At most three characters are taken: "API-26 (x" gives "26 ", trimmed to 26. Anything but
  // digits left after trimming gives -1.
  std::string_view digits = os.substr(dash + 1, 3);
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.remove_prefix(1);
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.remove_suffix(1);
  if (digits.empty()) return -1;
  int value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

NotchManager::Anchors NotchManager::GetAnchors() {
  // Two zero corners mean that nothing has been computed yet.
  if (!IsZero(anchors.first) || !IsZero(anchors.second)) return anchors;
  const engine::Rect safe = engine::Screen::safeArea();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // Other platforms have no API level: no factor there.
  const int api = ParseApiLevel(engine::SystemInfo::operatingSystem());
  const float m = (api == 26 || api == 27) ? sizeMultiply : 1.f;
  anchors.first = {safe.x / w, safe.y / h};
  // The factor scales the top edge, not just the height. With y 0, height 2280, a 2400 pixel
  // screen and factor 0.95, the top anchor is 2166 / 2400 = 0.9025.
  anchors.second = {(safe.x + safe.width) / w, ((safe.y + safe.height) * m) / h};
  return anchors;
}

float NotchManager::Inset(Edge edge) const {
  if (!canvasScaler) {
    engine::Debug::LogError("[NotchManager] no canvas scaler set: the safe-area insets are 0");
    return 0.f;
  }
  const engine::Rect safe = engine::Screen::safeArea();
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const engine::Vector2 r = canvasScaler->referenceResolution;
  const engine::Vector2 c = engine::RectOf(canvasScaler->gameObject())->rect().size();
  // A reference size of 1 or more clamps to weight 1, so the divisor is the screen size. A 120
  // pixel bottom inset on a 2400 pixel screen becomes 60 on a canvas 1200 high.
  const float dy = engine::Mathf::Lerp(r.y, h, engine::Mathf::Clamp(r.y, 0.f, 1.f));
  const float dx = engine::Mathf::Lerp(r.x, w, engine::Mathf::Clamp(r.x, 0.f, 1.f));
  switch (edge) {
    case Edge::Down:
      return safe.y / dy * c.y;
    case Edge::Up:
      return (h - (safe.y + safe.height)) / dy * c.y;
    case Edge::Left:
      return safe.x / dx * c.x;
    case Edge::Right:
      return (w - (safe.x + safe.width)) / dx * c.x;
  }
  return 0.f;
}

float NotchManager::GetDownOffset() const { return Inset(Edge::Down); }
float NotchManager::GetUpOffset() const { return Inset(Edge::Up); }
float NotchManager::GetLeftOffset() const { return Inset(Edge::Left); }
float NotchManager::GetRightOffset() const { return Inset(Edge::Right); }

float NotchManager::MapValue(float value, float inMin, float inMax, float outMin, float outMax) {
  if (inMin == inMax) return outMin;
  return engine::Mathf::Lerp(outMin, outMax, (value - inMin) / (inMax - inMin));
}

}  // namespace Orvik::Notch

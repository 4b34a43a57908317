/*
 * Keeps one shared table of names in which the index is the layer number, and searches or changes
 * it on request.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {
constexpr int kLayers = 32;

std::array<std::string, kLayers>& Names() {
  static std::array<std::string, kLayers> names = [] {
    std::array<std::string, kLayers> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // An empty string marks an unnamed layer, so without this check the search would return the
  // first unnamed slot, 3 at start-up.
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < kLayers; ++i) {
    // If two layers share a name, the lower number wins.
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayers) return {};
  return Names()[static_cast<size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayers) return false;
  Names()[static_cast<size_t>(layer)] = std::move(name);
  return true;
}

}  // namespace engine

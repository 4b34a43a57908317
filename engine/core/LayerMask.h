#pragma once
// Names of the 32 layers, as the project's tag and layer settings give them. The built-in ones are
// named from the start; the game names its own at start-up.
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The layer's name, empty when unnamed or out of range.
  static std::string LayerToName(int layer);
  // Names a layer 0..31 (an empty name clears it); false for a layer out of range.
  static bool SetLayerName(int layer, std::string name);
};

}  // namespace engine

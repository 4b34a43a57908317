#pragma once
// The menu button that opens the fall-cars race at once.
#include <string>

#include "engine/core/Component.h"

class FallCarsBtnStart : public engine::Component {
 public:
  static constexpr const char* kScene = "zEditor2";
  int index = 0;
  std::string levelName;
  void OnClick();
  std::string_view TypeName() const override { return "FallCarsBtnStart"; }
};

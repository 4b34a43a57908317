#pragma once
// A link button: opens its Android address. Where the Android link is switched off, the button (or
// its parent) hides itself.
#include <string>

#include "engine/core/Component.h"

class OpenUrl : public engine::Component {
 public:
  std::string andoidURL, iosURL, wp8URL;
  bool disableParent = false;
  bool android = true, IOS = true, WP8 = true;

  void OnClick();
  void Start() override;
  std::string_view TypeName() const override { return "OpenUrl"; }
};

/*
 * Declares the toast component, whose text and image references are filled together by SetContent;
 * a reference left empty is skipped.
 */
#pragma once
// The toast view: a text and icons.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvik::UI {

class Notification : public engine::Component {
 public:
  engine::Ref<engine::Text> textView;
  std::vector<engine::Ref<engine::Image>> iconsViews;

  // A null icon hides the icon objects instead of leaving the previous picture.
  void SetContent(const std::string& text, const std::shared_ptr<const engine::Sprite>& icon);
};

}  // namespace Orvik::UI

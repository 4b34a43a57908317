#pragma once
// The canvas draws no clipping: an item of a scrolling strip shows and takes taps only while it lies
// wholly inside the strip's view.
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace crashgarage {
void ShowWhileInsideView(const engine::ScrollRect& strip, engine::GameObject& item);
}  // namespace crashgarage

#pragma once
// Legibility of colours by the WCAG formulas: relative luminance of an sRGB colour and the contrast
// ratio of two (1 to 21; 4.5 is the least for normal text).
#include "engine/core/math/Color.h"

namespace engine::render {

float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);
// Black or white, whichever reads better on `background` (opaque, alpha kept from `alpha`).
Color ReadableOn(Color background, float alpha = 1.f);

}  // namespace engine::render

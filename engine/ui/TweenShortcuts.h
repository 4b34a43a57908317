#pragma once
// Ready-made tweens of engine objects. The tween's target is the object passed, so Tweens::Kill(obj)
// or DOKill(obj) stops them; a destroyed target ends its tweens silently.
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/Tween.h"

namespace engine {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class ScrollRect;
class Slider;

enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

Tween DOMove(Transform* t, Vector3 end, float duration);
Tween DOMoveX(Transform* t, float end, float duration);
Tween DOMoveY(Transform* t, float end, float duration);
Tween DOLocalMove(Transform* t, Vector3 end, float duration);
Tween DOLocalMoveX(Transform* t, float end, float duration);
Tween DOLocalMoveY(Transform* t, float end, float duration);
Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScale(Transform* t, float end, float duration);
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration);
Tween DORotate(Transform* t, Vector3 endEuler, float duration);

Tween DOAnchorPos(RectTransform* r, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform* r, float end, float duration);
Tween DOAnchorPosY(RectTransform* r, float end, float duration);
Tween DOSizeDelta(RectTransform* r, Vector2 end, float duration);

Tween DOFade(CanvasGroup* g, float end, float duration);
Tween DOFade(Graphic* g, float end, float duration);  // colour alpha of an image or text
Tween DOColor(Graphic* g, Color end, float duration);
Tween DOFillAmount(Image* i, float end, float duration);
// Types the text in; the characters not yet shown are random ones of the scramble set.
Tween DOText(Text* t, std::string end, float duration, bool richTextEnabled = true,
             ScrambleMode scramble = ScrambleMode::None, std::string scrambleChars = {});
Tween DOHorizontalNormalizedPos(ScrollRect* s, float end, float duration);
Tween DOVerticalNormalizedPos(ScrollRect* s, float end, float duration);
Tween DONormalizedPos(ScrollRect* s, Vector2 end, float duration);
Tween DOValue(Slider* s, float end, float duration);

// Kills the tweens of a target; returns how many.
int DOKill(const Object* target, bool complete = false);
int DOComplete(const Object* target);

// The text a text tween shows at progress t (0..1): exposed for tests.
std::string TextTweenFrame(const std::string& start, const std::string& end, float t, bool richText,
                           ScrambleMode scramble, const std::string& scrambleChars, unsigned& seed);

}  // namespace engine

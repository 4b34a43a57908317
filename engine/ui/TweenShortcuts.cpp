/*
 * Builds ready-made tweens for properties of transforms, graphics and UI controls, and a tween
 * that reveals text. The property shortcuts go through Make, which wraps a getter and a setter
 * around a Ref to the object and registers a value tween with that object as its target. DOText
 * instead animates a progress from 0 to 1 and has TextTweenFrame build the string for each step.
 * DOKill and DOComplete find tweens by the same target pointer.
 */
#include "engine/ui/TweenShortcuts.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// Getter and setter that do nothing once the object is gone.
template <class O, class T, class G, class S>
Tween Make(O* o, T end, float duration, G get, S set) {
  // A Ref is captured instead of the raw pointer because the tween may outlive the object.
  Ref<O> ref(o);
  std::function<T()> getter = [ref, get]() -> T {
    O* p = ref.get();
    // A zero value stands in for a missing object; the setter then writes nothing.
    return p ? get(*p) : T{};
  };
  std::function<void(T)> setter = [ref, set](T v) {
    if (O* p = ref.get()) set(*p, v);
  };
  // Passing o as target lets UpdateAll kill the tween when the object is destroyed. It also means
  // DOKill needs the very component that was animated, not another one on the same object.
  return detail::MakeValueTween<T>(getter, setter, end, duration, o);
}
Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
}  // namespace

Tween DOMove(Transform* t, Vector3 end, float d) {
  return Make(t, end, d, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); });
}
Tween DOMoveX(Transform* t, float end, float d) {
  // The setter reads the current position at each step and replaces only x, so DOMoveX and DOMoveY
  // can run on one transform together. DOMove writes all three axes and would overwrite them.
  return Make(t, end, d, [](Transform& x) { return x.position().x; },
              [](Transform& x, float v) { x.SetPosition(WithX(x.position(), v)); });
}
Tween DOMoveY(Transform* t, float end, float d) {
  return Make(t, end, d, [](Transform& x) { return x.position().y; },
              [](Transform& x, float v) { x.SetPosition(WithY(x.position(), v)); });
}
Tween DOLocalMove(Transform* t, Vector3 end, float d) {
  return Make(t, end, d, [](Transform& x) { return x.localPosition(); },
              [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}
Tween DOLocalMoveX(Transform* t, float end, float d) {
  return Make(t, end, d, [](Transform& x) { return x.localPosition().x; },
              [](Transform& x, float v) { x.SetLocalPosition(WithX(x.localPosition(), v)); });
}
Tween DOLocalMoveY(Transform* t, float end, float d) {
  return Make(t, end, d, [](Transform& x) { return x.localPosition().y; },
              [](Transform& x, float v) { x.SetLocalPosition(WithY(x.localPosition(), v)); });
}
Tween DOScale(Transform* t, Vector3 end, float d) {
  return Make(t, end, d, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}
Tween DOScale(Transform* t, float end, float d) { return DOScale(t, Vector3{end, end, end}, d); }
Tween DOLocalRotate(Transform* t, Vector3 e, float d) {
  // Each angle is blended as a plain number, with no search for the shorter way round: from a read
  // angle of 350 to 10 it turns back through 180.
  return Make(t, e, d, [](Transform& x) { return x.localEulerAngles(); },
              [](Transform& x, Vector3 v) { x.SetLocalEulerAngles(v); });
}
Tween DORotate(Transform* t, Vector3 e, float d) {
  return Make(t, e, d, [](Transform& x) { return x.eulerAngles(); }, [](Transform& x, Vector3 v) { x.SetEulerAngles(v); });
}

Tween DOAnchorPos(RectTransform* r, Vector2 end, float d) {
  return Make(r, end, d, [](RectTransform& x) { return x.anchoredPosition(); },
              [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); });
}
Tween DOAnchorPosX(RectTransform* r, float end, float d) {
  // Keeps the current y, so a separate tween can drive it at the same time.
  return Make(r, end, d, [](RectTransform& x) { return x.anchoredPosition().x; },
              [](RectTransform& x, float v) { x.SetAnchoredPosition({v, x.anchoredPosition().y}); });
}
Tween DOAnchorPosY(RectTransform* r, float end, float d) {
  return Make(r, end, d, [](RectTransform& x) { return x.anchoredPosition().y; },
              [](RectTransform& x, float v) { x.SetAnchoredPosition({x.anchoredPosition().x, v}); });
}
Tween DOSizeDelta(RectTransform* r, Vector2 end, float d) {
  return Make(r, end, d, [](RectTransform& x) { return x.sizeDelta(); },
              [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); });
}

Tween DOFade(CanvasGroup* g, float end, float d) {
  return Make(g, end, d, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float v) { x.SetAlpha(v); });
}
Tween DOFade(Graphic* g, float end, float d) {
  // Changes alpha only. DOColor writes alpha as well, so when both run on one graphic, the tween
  // updated later in the pass decides it.
  return Make(g, end, d, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float v) { x.color.a = v; });
}
Tween DOColor(Graphic* g, Color end, float d) {
  return Make(g, end, d, [](Graphic& x) { return x.color; }, [](Graphic& x, Color v) { x.color = v; });
}
Tween DOFillAmount(Image* i, float end, float d) {
  return Make(i, end, d, [](Image& x) { return x.fillAmount(); }, [](Image& x, float v) { x.SetFillAmount(v); });
}
Tween DOHorizontalNormalizedPos(ScrollRect* s, float end, float d) {
  return Make(s, end, d, [](ScrollRect& x) { return x.horizontalNormalizedPosition(); },
              [](ScrollRect& x, float v) { x.SetHorizontalNormalizedPosition(v); });
}
Tween DOVerticalNormalizedPos(ScrollRect* s, float end, float d) {
  return Make(s, end, d, [](ScrollRect& x) { return x.verticalNormalizedPosition(); },
              [](ScrollRect& x, float v) { x.SetVerticalNormalizedPosition(v); });
}
Tween DONormalizedPos(ScrollRect* s, Vector2 end, float d) {
  return Make(s, end, d, [](ScrollRect& x) { return x.normalizedPosition(); },
              [](ScrollRect& x, Vector2 v) { x.SetNormalizedPosition(v); });
}
Tween DOValue(Slider* s, float end, float d) {
  return Make(s, end, d, [](Slider& x) { return x.value(); }, [](Slider& x, float v) { x.SetValue(v); });
}

namespace {
// Units a text tween reveals: code points, with rich-text tags attached to the following character.
std::vector<std::string> Units(const std::string& s, bool rich) {
  std::vector<std::string> out;
  // Tags collected so far, waiting for the next visible character. "<b>Hi</b>!" gives three units:
  // "<b>H", "i" and "</b>!".
  std::string pending;
  auto cps = Utf8Split(s);
  for (size_t i = 0; i < cps.size(); ++i) {
    if (rich && cps[i] == "<") {
      size_t j = i;
      std::string tag;
      while (j < cps.size() && cps[j] != ">") tag += cps[j++];
      // Only a closed tag is taken as one. A "<" with no ">" after it falls through and counts as
      // an ordinary character.
      if (j < cps.size()) {
        pending += tag + ">";
        i = j;
        continue;
      }
    }
    out.push_back(pending + cps[i]);
    pending.clear();
  }
  // Tags at the very end join the last unit, so they add no step of their own. Text made only of
  // tags becomes a single unit.
  if (!pending.empty()) {
    if (out.empty()) out.push_back(pending);
    else out.back() += pending;
  }
  return out;
}

std::string ScrambleSet(ScrambleMode m, const std::string& custom) {
  switch (m) {
    case ScrambleMode::Uppercase: return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case ScrambleMode::Lowercase: return "abcdefghijklmnopqrstuvwxyz";
    case ScrambleMode::Numerals: return "0123456789";
    // An empty custom set falls back to letters, which keeps the modulo in TextTweenFrame from
    // dividing by zero.
    case ScrambleMode::Custom: return custom.empty() ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : custom;
    default: return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  }
}
}  // namespace

std::string TextTweenFrame(const std::string& start, const std::string& end, float t, bool richText,
                           ScrambleMode scramble, const std::string& scrambleChars, unsigned& seed) {
  // Returns the exact end text, so leftovers of a longer start text disappear at the end.
  if (t >= 1) return end;
  auto e = Units(end, richText);
  // Rounds down: 5 units at t 0.5 show 2. Negative progress from an ease counts as 0.
  size_t shown = static_cast<size_t>(std::floor(std::max(0.f, t) * static_cast<float>(e.size())));
  std::string out;
  for (size_t i = 0; i < shown; ++i) out += e[i];
  if (scramble != ScrambleMode::None) {
    auto set = Utf8Split(ScrambleSet(scramble, scrambleChars));
    for (size_t i = shown; i < e.size(); ++i) {
      // The seed belongs to the caller and moves on with each character, so the scrambled part
      // changes from frame to frame. Unsigned overflow wraps by definition.
      seed = seed * 1664525u + 1013904223u;  // own generator: the game's seeded random stays untouched
      // The shift drops the lowest bits, which repeat after short periods in this kind of
      // generator. One random character stands for a whole unit, tags included.
      out += set[(seed >> 8) % set.size()];
    }
  } else {
    auto s = Units(start, richText);
    // The start text is overwritten from the left: start "abcdef" and end "XY" at t 0.5 give
    // "Xbcdef".
    for (size_t i = shown; i < s.size(); ++i) out += s[i];
  }
  return out;
}

Tween DOText(Text* t, std::string end, float d, bool rich, ScrambleMode scramble, std::string chars) {
  Ref<Text> ref(t);
  struct State {
    std::string start;
    unsigned seed = 12345u;
  };
  // Shared by the setter and the startup function, so the start text stored by one is read by the
  // other.
  auto st = std::make_shared<State>();
  std::function<float()> getter = [] { return 0.f; };
  std::function<void(float)> setter = [ref, st, end, rich, scramble, chars](float p) {
    if (Text* x = ref.get()) x->SetText(TextTweenFrame(st->start, end, p, rich, scramble, chars, st->seed));
  };
  Tween tw = detail::MakeValueTween<float>(getter, setter, 1.f, d, t);
  auto core = tw.core();
  auto base = core->startup;
  // Extends the startup made by MakeValueTween. The start text is read when the tween begins,
  // after any delay, so changes made to the label until then are included.
  core->startup = [base, ref, st] {
    if (base) base();
    if (Text* x = ref.get()) st->start = x->text();
  };
  return tw;
}

int DOKill(const Object* target, bool complete) { return Tweens::Kill(target, complete); }
int DOComplete(const Object* target) { return Tweens::Complete(target); }

}  // namespace engine

/*
 * Moves a label from an off-screen offset to the place it was laid out in. Awake records that
 * place, Animate arms the slide, and Update carries it out, holding back while another slide named
 * in playWhenThisEnds is unfinished. On arrival a child VT_CountAnimation takes over and sets
 * endedAnimation when its count is done; without such a child the slide ends itself.
 */
#include "game/crashtests/vortelk/VT_ButtonSlideAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "game/crashtests/vortelk/V_AudioSource.h"
#include "game/crashtests/vortelk/V_Settings.h"
#include "game/crashtests/vortelk/VT_CountAnimation.h"
#include "game/crashtests/vortelk/VT_InterfaceSound.h"

using engine::Vector2;

namespace {
// From x -3000 to a place at x 0 the slide takes 3000 / 5000 = 0.6 seconds.
constexpr float kSlideSpeed = 5000.f;  // reference pixels per real second
constexpr float kArrived = 0.05f;

}  // namespace

void VT_ButtonSlideAnimation::Awake() {
  getRect = GetComponent<engine::RectTransform>();
  // Must be read before SetOffset, or the off-screen point would become the target.
  if (getRect) originalPosition = getRect->anchoredPosition();
  SetOffset();
}

void VT_ButtonSlideAnimation::SetOffset() {
  engine::RectTransform* r = getRect.get();
  if (!r) return;
  // Only the axis of the slide changes, so the label travels in a straight line: from the right, a
  // label at (500, 40) starts at (3000, 40).
  Vector2 p = r->anchoredPosition();
  switch (slideFrom) {
    case SlideFrom::Left: p = {-3000.f, p.y}; break;
    case SlideFrom::Right: p = {3000.f, p.y}; break;
    case SlideFrom::Top: p = {p.x, 1500.f}; break;
    case SlideFrom::Buttom: p = {p.x, -1500.f}; break;
  }
  r->SetAnchoredPosition(p);
}

void VT_ButtonSlideAnimation::OnEnable() {
  if (!actWhenEnabled) return;
  SetOffset();
  endedAnimation = false;
  Animate();
}

void VT_ButtonSlideAnimation::Animate() {
  auto settings = V_Settings::Instance();
  // Without settings the slide still runs, only silently.
  if (settings) slidingAudioSource = InterfaceSound(settings->labelSlideAudioClip, false);
  actNow = true;
}

void VT_ButtonSlideAnimation::Update() {
  // A finished label switches its updates off, unless it is one that plays on being enabled.
  if (endedAnimation && !actWhenEnabled) {
    SetEnabled(false);
    return;
  }
  if (!actNow || endedAnimation) return;
  if (playWhenThisEnds && !playWhenThisEnds->endedAnimation) return;
  engine::RectTransform* r = getRect.get();
  if (!r) return;
  engine::AudioSource* sound = slidingAudioSource.get();
  if (sound && playSound && !sound->isPlaying()) sound->Play();
  Vector2 p = Vector2::MoveTowards(r->anchoredPosition(), originalPosition, kSlideSpeed * engine::Time::unscaledDeltaTime());
  r->SetAnchoredPosition(p);
  if (Vector2::Distance(p, originalPosition) >= kArrived) return;
  if (sound && playSound && sound->isPlaying()) sound->Stop();
  // Removes the last fraction left by the arrival tolerance.
  r->SetAnchoredPosition(originalPosition);
  if (auto* count = GetComponentInChildren<VT_CountAnimation>()) {
    if (!count->actNow) count->Count();  // the count ends the slide
  } else {
    endedAnimation = true;
  }
}


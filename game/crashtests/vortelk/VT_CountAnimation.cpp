/*
 * Reads the figure out of a label, shows 0, and runs back up to the figure with a looping sound.
 * GetNumber must run before Count, because Update counts towards originalValue, which is 0 until
 * then. On reaching the figure it also marks the parent slide as ended, which releases any slide
 * waiting for that one.
 */
#include "game/crashtests/vortelk/VT_CountAnimation.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "game/crashtests/vortelk/VT_ButtonSlideAnimation.h"
#include "game/crashtests/vortelk/VT_InterfaceSound.h"
#include "game/crashtests/vortelk/V_Settings.h"

namespace {
// A figure of 4500 takes 1.5 seconds.
constexpr float kCountSpeed = 3000.f;  // per real second
constexpr float kArrived = 0.05f;
}  // namespace

// Copies the sign, digits and point into a plain string and parses that: " 1,250.5 " becomes
// 1250.5. Any other character, such as the letters in "12 pts", gives no value.
std::optional<float> VT_CountAnimation::ParseNumber(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  std::string plain;
  bool digits = false, point = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char ch = s[i];
    if ((ch == '-' || ch == '+') && i == 0) {
      plain += ch;
    } else if (std::isdigit(static_cast<unsigned char>(ch))) {
      plain += ch;
      // Remembered so that an empty label, a lone sign or a lone point is refused at the end.
      digits = true;
    } else if (ch == ',' && !point && digits) {
      // Accepted only after a digit and before the point. Group lengths are not checked, so "1,5"
      // reads as 15.
      continue;  // thousands separator
    } else if (ch == '.' && !point) {
      plain += ch;
      point = true;
    } else {
      return std::nullopt;
    }
  }
  float v = 0.f;
  if (!digits || !engine::text::TryParseFloat(plain, v)) return std::nullopt;
  return v;
}

void VT_CountAnimation::Awake() {
  // The static's initializer runs once, so further labels do not register the method again.
  static const bool registered = [] {
    engine::Methods::Register<VT_CountAnimation>("GetNumber", &VT_CountAnimation::GetNumber);
    return true;
  }();
  (void)registered;
  text = GetComponent<engine::Text>();
  if (text) originalText = text->text();
}

void VT_CountAnimation::GetNumber() {
  if (!text) return;
  auto v = ParseNumber(text->text());
  if (!v) return;
  // Stored before the label is overwritten, since the text is the source of the number.
  originalValue = *v;
  targetValue = 0.f;
  text->SetText("0");
}

void VT_CountAnimation::Count() {
  auto settings = V_Settings::Instance();
  if (settings && settings->countingPointsAudioClip) {
    // A source already on an object named after the clip is reused, so several counts can share
    // one sound instead of stacking copies.
    engine::GameObject* named = engine::GameObject::Find(settings->countingPointsAudioClip->name());
    engine::AudioSource* existing = named ? named->GetComponent<engine::AudioSource>() : nullptr;
    countingAudioSource = existing ? existing : InterfaceSound(settings->countingPointsAudioClip, true);
  }
  actNow = true;
}

void VT_CountAnimation::Update() {
  if (!actNow || endedAnimation) return;
  engine::AudioSource* sound = countingAudioSource.get();
  if (sound && !sound->isPlaying()) sound->Play();
  // Unscaled time keeps the count going while the time scale is 0.
  targetValue = engine::Mathf::MoveTowards(targetValue, originalValue, kCountSpeed * engine::Time::unscaledDeltaTime());
  if (text) text->SetText(engine::text::FormatNumber(targetValue, "F0"));
  if (originalValue - targetValue > kArrived) return;
  if (sound && sound->isPlaying()) sound->Stop();
  if (text) text->SetText(engine::text::FormatNumber(originalValue, "F0"));
  // The slide leaves its own flag unset when it hands over to a count, so this is what finishes
  // it.
  if (auto* slide = GetComponentInParent<VT_ButtonSlideAnimation>()) slide->endedAnimation = true;
  endedAnimation = true;
  SetEnabled(false);
}

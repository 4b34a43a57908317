#pragma once
// A finish-menu number that counts up from 0 to the figure its label showed, in real time.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"

class VT_CountAnimation : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  std::string originalText;
  float originalValue = 0.f;
  float targetValue = 0.f;
  bool actNow = false;
  bool endedAnimation = false;
  engine::Ref<engine::AudioSource> countingAudioSource;

  // Takes the number the label shows (a label that shows no number is left as it is) and shows 0.
  void GetNumber();
  void Count();

  // A number as a label writes it: blanks around it, a sign, thousands separators, a decimal point.
  static std::optional<float> ParseNumber(std::string_view s);

  void Awake() override;
  void Update() override;
  std::string_view TypeName() const override { return "VT_CountAnimation"; }
};

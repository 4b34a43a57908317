/*
 * Keeps the player's name and avatar, in memory and in PlayerPrefs. Awake loads or makes up a name
 * and reads the avatar index; Start numbers the flags and applies that avatar. Typing changes
 * tempName alone, until SavePlayerName cleans it, shows it and stores it. A tap on a Flag comes
 * back through Instance to SetAva.
 */
#include "game/garage/arenashop/NameEditor.h"

#include <algorithm>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/net/Wire.h"

using engine::PlayerPrefs;

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string Trim(std::string s) {
  size_t b = 0, e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The first `n` characters of well-formed UTF-8.
std::string FirstCharacters(const std::string& s, size_t n) {
  // Bytes of the form 10xxxxxx continue a character, so each step takes a lead byte and all that
  // follow it. Two characters of a Cyrillic word are 4 bytes, and none is cut in half.
  size_t i = 0;
  for (size_t count = 0; i < s.size() && count < n; ++count) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}
}  // namespace

std::string NameEditor::CleanName(const std::string& typed) {
  // Control characters and stray bytes go first, so what is left trims and counts as it shows.
  std::string name = Trim(engine::net::CleanText(typed, typed.size()));
  // Trimmed again because the cut can leave a space at the end: "ab cd" cut to 3 characters is "ab
  // " and becomes "ab".
  name = Trim(FirstCharacters(name, kMaxNameLength));
  return name.empty() ? "PLAYER" : name;
}

void NameEditor::Awake() {
  Instance = this;
  if (PlayerPrefs::HasKey(kNameKey)) {
    const std::string stored = PlayerPrefs::GetString(kNameKey);
    playerName = CleanName(stored);
    if (playerName != stored) engine::Debug::LogWarning("[NameEditor] the stored name was not clean; showing it cleaned");
  } else {
    // Not stored yet: Start takes the missing key as the sign of a first run, opens the popup and
    // then saves this name.
    playerName = "player" + std::to_string(engine::Random::Range(1000, 10000));
  }
  if (mainName) mainName->SetText(playerName);
  ResetName();
  playerAva = PlayerPrefs::GetInt(kAvaKey, 0);
}

void NameEditor::Start() {
  if (!PlayerPrefs::HasKey(kNameKey)) {
    if (myPopup) myPopup->SetActive(true);
    PlayerPrefs::SetString(kNameKey, playerName);
  }
  for (size_t k = 0; k < avas.size(); ++k) {
    Flag* flag = avas[k].get();
    if (!flag) continue;
    flag->index = static_cast<int>(k);
    if (flag->mySprite && k < avasBig.size()) flag->mySprite->sprite = avasBig[k];
  }
  SetAva(playerAva);
}

// The shorter list sets the count, so a clamped index fits both avas and avasSmall.
int NameEditor::AvatarCount() const { return static_cast<int>(std::min(avas.size(), avasSmall.size())); }

// Drops an unsaved edit by putting the current name back into the draft and the field.
void NameEditor::ResetName() {
  tempName = playerName;
  if (nameField) nameField->SetTextWithoutNotify(playerName);
}

void NameEditor::SetAva(int i) {
  const int n = AvatarCount();
  // With no avatars the upper bound below would be -1, which std::clamp does not allow.
  if (n == 0) return;
  // With 5 avatars, 7 becomes 4, and the 4 is stored in its place.
  const int clamped = std::clamp(i, 0, n - 1);
  if (clamped != i) engine::Debug::LogWarning("[NameEditor] no avatar " + std::to_string(i) + "; using " + std::to_string(clamped));
  playerAva = clamped;
  if (mainAva) mainAva->sprite = avasSmall[static_cast<size_t>(clamped)];
  PlayerPrefs::SetInt(kAvaKey, clamped);
  if (shopAvaSelector && avas[static_cast<size_t>(clamped)]) {
    shopAvaSelector->gameObject()->SetActive(true);
    shopAvaSelector->SetParent(avas[static_cast<size_t>(clamped)]->transform(), false);
    shopAvaSelector->SetLocalPosition({0, 0, 0});
  }
}

void NameEditor::EditName(const std::string& typed) { tempName = typed; }

void NameEditor::SavePlayerName() {
  playerName = CleanName(tempName);
  // The draft takes the cleaned name too, so saving again without typing changes nothing.
  tempName = playerName;
  if (mainName) mainName->SetText(playerName);
  if (nameField) nameField->SetTextWithoutNotify(playerName);
  PlayerPrefs::SetString(kNameKey, playerName);
}

void Flag::OnClick() {
  if (NameEditor* editor = NameEditor::Instance.get()) editor->SetAva(index);
}

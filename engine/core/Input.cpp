/*
 * Keeps one process-wide record of input that feeders write and game code reads. The Set* calls
 * change held keys, axes, pointer and touches at once, while down and up edges change only when
 * BeginFrame compares held with the state it saw last time. Mouse buttons are stored as ordinary
 * keys, so both kinds share the same edge logic. There is no lock around the shared state, so
 * feeding and reading belong on one thread.
 */
#include "engine/core/Input.h"

#include <array>
#include <cctype>
#include <map>

namespace engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
struct InputState {
  std::array<bool, kKeys> held{}, prev{}, down{}, up{};
  std::map<std::string, float, std::less<>> axes;
  Vector3 mouse;
  std::vector<Touch> touches;
};
InputState& S() {
  static InputState s;
  return s;
}
size_t Idx(KeyCode k) { return static_cast<size_t>(k); }
// Any other button number becomes None. SetKey refuses None, so that slot stays false and queries
// for an unknown button answer false.
KeyCode MouseKey(int b) {
  switch (b) {
    case 0: return KeyCode::Mouse0;
    case 1: return KeyCode::Mouse1;
    case 2: return KeyCode::Mouse2;
    default: return KeyCode::None;
  }
}
}  // namespace

KeyCode KeyCodeFromName(std::string_view raw) {
  std::string n;
  // The cast to unsigned char matters because tolower is undefined for negative char values.
  for (char c : raw) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Relies on A to Z being consecutive in KeyCode: "c" gives A + 2, which is C. Digits and F keys
  // depend on the same kind of run.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<KeyCode>(Idx(KeyCode::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<KeyCode>(Idx(KeyCode::Alpha0) + (n[0] - '0'));
  if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
    int f = std::stoi(n.substr(1));
    // "f12" gives F1 + 11, which is F12. "f13" falls through to the table, isn't found and ends as
    // None.
    if (f >= 1 && f <= 12) return static_cast<KeyCode>(Idx(KeyCode::F1) + (f - 1));
  }
  static const std::map<std::string, KeyCode, std::less<>> named = {
      {"space", KeyCode::Space},         {"return", KeyCode::Return},     {"enter", KeyCode::Return},
      {"escape", KeyCode::Escape},       {"esc", KeyCode::Escape},        {"tab", KeyCode::Tab},
      {"backspace", KeyCode::Backspace}, {"leftshift", KeyCode::LeftShift}, {"rightshift", KeyCode::RightShift},
      {"shift", KeyCode::LeftShift},     {"leftcontrol", KeyCode::LeftControl}, {"rightcontrol", KeyCode::RightControl},
      {"up", KeyCode::UpArrow},          {"down", KeyCode::DownArrow},    {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow},    {"uparrow", KeyCode::UpArrow},   {"downarrow", KeyCode::DownArrow},
      {"leftarrow", KeyCode::LeftArrow}, {"rightarrow", KeyCode::RightArrow}, {"backquote", KeyCode::BackQuote},
      {"mouse0", KeyCode::Mouse0},       {"mouse1", KeyCode::Mouse1},     {"mouse2", KeyCode::Mouse2}};
  auto it = named.find(n);
  return it == named.end() ? KeyCode::None : it->second;
}

bool Input::GetKey(KeyCode k) { return S().held[Idx(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().down[Idx(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().up[Idx(k)]; }
bool Input::GetMouseButton(int b) { return GetKey(MouseKey(b)); }
bool Input::GetMouseButtonDown(int b) { return GetKeyDown(MouseKey(b)); }
bool Input::GetMouseButtonUp(int b) { return GetKeyUp(MouseKey(b)); }

float Input::GetAxis(std::string_view name) {
  auto it = S().axes.find(name);
  return it == S().axes.end() ? 0.f : it->second;
}

Vector3 Input::mousePosition() { return S().mouse; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
  if (i < 0 || i >= touchCount()) return Touch{};
  return S().touches[static_cast<size_t>(i)];
}
bool Input::anyKey() {
  // Starts at 1 to skip the None slot. Held mouse buttons count too.
  for (size_t i = 1; i < kKeys; ++i) {
    if (S().held[i]) return true;
  }
  return false;
}

void Input::SetKey(KeyCode k, bool held) {
  if (k != KeyCode::None) S().held[Idx(k)] = held;
}
void Input::SetAxis(std::string_view name, float value) { S().axes[std::string(name)] = value; }
void Input::SetMousePosition(const Vector3& p) { S().mouse = p; }
void Input::SetMouseButton(int b, bool held) { SetKey(MouseKey(b), held); }
void Input::SetTouches(std::vector<Touch> touches) { S().touches = std::move(touches); }

void Input::BeginFrame() {
  auto& s = S();
  for (size_t i = 0; i < kKeys; ++i) {
    // A key set to held before this call has held true and prev false, so down is true for this
    // frame; at the next call both are true and down clears. prev must be updated last, or no edge
    // would ever show.
    s.down[i] = s.held[i] && !s.prev[i];
    s.up[i] = !s.held[i] && s.prev[i];
    s.prev[i] = s.held[i];
  }
}

void Input::ResetForTests() { S() = InputState{}; }

}  // namespace engine

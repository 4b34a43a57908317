/*
 * Registers three play-script commands that find an active object by path and act on it or read
 * it. Each handler returns an empty string on success and otherwise a message saying what went
 * wrong. Clicks go through UiTest, while text is written to or read from the object's components
 * directly, canvas or widget package.
 */
#include "engine/ui/UiScriptCommands.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayScript.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

// Splits "PATH REST" at the first blank; paths have no blanks.
void SplitPath(const std::string& rest, std::string* path, std::string* value) {
  // Only the first blank separates, so "Canvas/Name Ada Lovelace" gives "Canvas/Name" and "Ada
  // Lovelace". With no blank, the whole string is the path and the value is empty.
  size_t blank = rest.find(' ');
  *path = rest.substr(0, blank);
  *value = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
}

// Turns a backslash followed by n into a line break; a backslash before another character, or at
// the end, is kept.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The reverse of Unescape, keeping a mismatch message on one line.
std::string Shown(const std::string& s) {
  std::string out;
  for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out;
}

}  // namespace

void RegisterUiScriptCommands() {
  PlayScript::RegisterCommand("click", 1, [](const PlayScript::Line& l) -> std::string {
    return UiTest::Click(l.args[0]) ? std::string() : "nothing clickable at '" + l.args[0] + "'";
  });
  PlayScript::RegisterCommand("text", 1, [](const PlayScript::Line& l) -> std::string {
    std::string path, value;
    SplitPath(l.rest, &path, &value);
    GameObject* g = GameObject::Find(path);
    if (!g) return "no active object '" + path + "'";
    if (auto* field = g->GetComponent<InputField>()) {
      field->ActivateInputField();  // typing needs the focus; the submit then ends the edit
      field->SetText(value);
      field->Submit();
      return {};
    }
    // Setting the value raises onChange if it differs, but unlike the branch above nothing is
    // submitted.
    if (auto* input = g->GetComponent<UIInput>()) {
      input->SetValue(value);
      return {};
    }
    return "'" + path + "' has no text input";
  });
  PlayScript::RegisterCommand("expect-text", 1, [](const PlayScript::Line& l) -> std::string {
    std::string path, expected;
    SplitPath(l.rest, &path, &expected);
    expected = Unescape(expected);
    GameObject* g = GameObject::Find(path);
    if (!g) return "no active object '" + path + "'";
    std::string actual;
    // The first component found decides, in this order; a UIInput is not read here.
    if (auto* t = g->GetComponent<Text>()) {
      actual = t->text();
    } else if (auto* label = g->GetComponent<UILabel>()) {
      actual = label->text();
    } else if (auto* field = g->GetComponent<InputField>()) {
      actual = field->text();
    } else {
      return "'" + path + "' shows no text";
    }
    if (actual == expected) return {};
    return "expected \"" + Shown(expected) + "\", found \"" + Shown(actual) + "\"";
  });
}

}  // namespace engine

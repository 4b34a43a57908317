#pragma once
// Play-script commands of the UI layers: click PATH, text PATH VALUE, expect-text PATH TEXT.
// In TEXT, "\n" stands for a line break.
namespace engine {
void RegisterUiScriptCommands();
}  // namespace engine

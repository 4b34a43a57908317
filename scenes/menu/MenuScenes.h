#pragma once
// The arena menu scene "1_Select".
namespace scenes::menu {
void Register();
}  // namespace scenes::menu

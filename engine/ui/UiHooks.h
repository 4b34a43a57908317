#pragma once
// Adds the canvas UI's per-frame work to the loop (canvas layout after late update), once per runtime.
namespace engine::detail {
void EnsureUiHooks();
}

#pragma once
// The stored text of a saved record: the object graph in the binary format, scrambled, as Base64.
#include <string>
#include <string_view>

#include "engine/services/Nrbf.h"

namespace engine {

// Library name our streams record for the game's own classes. Part of the stored format.
inline constexpr std::string_view kRecordLibraryName = "CrashGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string EncodeRecord(const nrbf::ClassObject& root);
// Rejects text that is not Base64 and streams the reader refuses; `error` says which.
nrbf::ReadResult DecodeRecord(std::string_view text);

}  // namespace engine

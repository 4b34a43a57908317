/*
 * Chains the graph writer, the scrambler and Base64 into one text form, and undoes the steps in
 * reverse order when decoding.
 */
#include "engine/services/RecordCodec.h"

#include "engine/services/Base64.h"
#include "engine/services/ByteScramble.h"

namespace engine {

std::string EncodeRecord(const nrbf::ClassObject& root) {
  std::vector<uint8_t> bytes = nrbf::Write(root, kRecordLibraryName);
  Scramble(bytes);
  return Base64Encode(bytes);
}

nrbf::ReadResult DecodeRecord(std::string_view text) {
  auto bytes = Base64Decode(text);
  if (!bytes) return {nullptr, "stored text is not Base64"};
  // Works in place, and must precede Read.
  Unscramble(*bytes);
  return nrbf::Read(*bytes);
}

}  // namespace engine

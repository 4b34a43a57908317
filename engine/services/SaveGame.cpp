/*
 * Moves records between the key-value store and their encoded text. Failures are logged here and
 * returned as a result code, so callers need not log them again.
 */
#include "engine/services/SaveGame.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/services/RecordCodec.h"

namespace engine {

SaveResult SaveGame::SaveRecord(std::string_view key, const nrbf::ClassObject& root) {
  if (!PlayerPrefs::SetString(key, EncodeRecord(root))) {
    Debug::LogError("[SaveGame] the store refused the record " + std::string(key));
    return SaveResult::Error;
  }
  return SaveResult::Success;
}

SaveResult SaveGame::LoadRecord(std::string_view key, std::shared_ptr<nrbf::ClassObject>& root, std::string& error) {
  // Cleared first, so no early return leaves the caller with an older record.
  root.reset();
  // Success with a null root is how an absent key differs from stored but empty text.
  if (!PlayerPrefs::HasKey(key)) return SaveResult::Success;
  std::string text = PlayerPrefs::GetString(key);
  if (text.empty()) return SaveResult::EmptyData;
  auto read = DecodeRecord(text);
  if (!read.root) {
    error = read.error;
    return ReportUnreadable(key, error);
  }
  root = std::move(read.root);
  return SaveResult::Success;
}

SaveResult SaveGame::ReportUnreadable(std::string_view key, const std::string& why) {
  Debug::LogError("[SaveGame] cannot read the record " + std::string(key) + ": " + why);
  return SaveResult::Error;
}

}  // namespace engine

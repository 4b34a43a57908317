#pragma once
// The record save service: one record per key, stored as the scrambled binary object graph in
// Base64 text. Calls complete before they return. A record type R provides
//   engine::nrbf::ClassObject ToRecord() const;
//   static std::optional<R> FromRecord(const engine::nrbf::ClassObject&, std::string& error);
// and a default constructor for the record of a key that holds nothing yet.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Nrbf.h"

namespace engine {

enum class SaveResult { Success, Error, EmptyData };

class SaveGame {
 public:
  template <class R>
  static void Save(std::string_view key, const R& record, const std::function<void(SaveResult)>& done) {
    SaveResult r = SaveRecord(key, record.ToRecord());
    if (done) done(r);
  }

  // Absent key: Success with a default record. Empty text: EmptyData. Unreadable text: Error.
  template <class R>
  static void Load(std::string_view key, const std::function<void(SaveResult, R)>& done) {
    std::string error;
    std::shared_ptr<nrbf::ClassObject> root;
    SaveResult r = LoadRecord(key, root, error);
    std::optional<R> record;
    if (r == SaveResult::Success && root) {
      record = R::FromRecord(*root, error);
      if (!record) r = ReportUnreadable(key, error);
    }
    if (done) done(r, record ? std::move(*record) : R{});
  }

  static SaveResult SaveRecord(std::string_view key, const nrbf::ClassObject& root);
  // root stays null for an absent key.
  static SaveResult LoadRecord(std::string_view key, std::shared_ptr<nrbf::ClassObject>& root, std::string& error);

 private:
  static SaveResult ReportUnreadable(std::string_view key, const std::string& why);
};

}  // namespace engine

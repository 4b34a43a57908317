#pragma once
// A room's custom properties: short texts by short key, kept in order of insertion.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

class Properties {
 public:
  using Entry = std::pair<std::string, std::string>;
  Properties() = default;
  Properties(std::initializer_list<Entry> entries);

  // Replaces the value of a present key in place, else appends.
  void Set(std::string key, std::string value);
  bool Has(std::string_view key) const;
  std::optional<std::string> Get(std::string_view key) const;
  void Remove(std::string_view key);
  // Only the listed keys, in this table's order.
  Properties Only(const std::vector<std::string>& keys) const;

  const std::vector<Entry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const Properties& o) const { return entries_ == o.entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine::net

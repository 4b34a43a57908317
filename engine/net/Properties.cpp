/*
 * Stores a small table as a vector searched from the front, which keeps insertion order and suits
 * a handful of keys. Keys stay unique because additions from outside go through Set.
 */
#include "engine/net/Properties.h"

#include <algorithm>

namespace engine::net {

// Going through Set means a repeated key keeps its first place but takes the last value:
// {a,1},{a,2} gives a=2.
Properties::Properties(std::initializer_list<Entry> entries) {
  for (auto& e : entries) Set(e.first, e.second);
}

void Properties::Set(std::string key, std::string value) {
  for (auto& e : entries_) {
    if (e.first == key) {
      e.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

bool Properties::Has(std::string_view key) const { return Get(key).has_value(); }

std::optional<std::string> Properties::Get(std::string_view key) const {
  for (auto& e : entries_) {
    if (e.first == key) return e.second;
  }
  return std::nullopt;
}

void Properties::Remove(std::string_view key) {
  std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
}

Properties Properties::Only(const std::vector<std::string>& keys) const {
  Properties out;
  for (auto& e : entries_) {
    if (std::find(keys.begin(), keys.end(), e.first) != keys.end()) out.entries_.push_back(e);
  }
  return out;
}

}  // namespace engine::net

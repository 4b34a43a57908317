/*
 * Builds store page addresses and recognises them by comparing against the same builder, so both
 * follow storeHost.
 */
#include "game/services/StoreLinks.h"

namespace StoreLinks {

namespace {
bool PackageChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}
}  // namespace

std::string AppDetailsUrl(std::string_view id) {
  return "https://" + storeHost + "/store/apps/details?id=" + std::string(id);
}

bool IsStoreAppLink(std::string_view url) {
  const std::string prefix = AppDetailsUrl("");
  // The size test also refuses a link that ends right after "id=", with no package id.
  if (url.size() <= prefix.size() || url.substr(0, prefix.size()) != prefix) return false;
  for (char c : url.substr(prefix.size())) {
    if (!PackageChar(c)) return false;
  }
  return true;
}

}  // namespace StoreLinks

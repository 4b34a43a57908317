#pragma once
// The app store's pages: the host is a setting, and a link from outside counts as a store link only
// when it is an https app-details page of that host.
#include <string>
#include <string_view>

namespace StoreLinks {

inline std::string storeHost = "play.google.com";

// "https://HOST/store/apps/details?id=ID"
std::string AppDetailsUrl(std::string_view id);
// An https link to an app-details page of the store host with a plain package id, nothing else.
bool IsStoreAppLink(std::string_view url);

}  // namespace StoreLinks

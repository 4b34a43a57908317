#pragma once
// The shared text toast and no-internet popup as the online screens call them; every notice is also
// logged, so a run without either still says what happened.
#include <string>

namespace OnlineNotices {
void Toast(const std::string& text);
void ShowNoInternet();
}  // namespace OnlineNotices

#pragma once
// Event codes of the online protocol used so far.
enum class OnlineEventCode : unsigned char {
  CarHealthRequest = 8,
};

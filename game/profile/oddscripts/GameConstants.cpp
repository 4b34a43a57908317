/*
 * Supplies the car tables and builds storage keys from formats. The tables are built on first use
 * and then shared by reference, and the integer Key overload converts its number and hands over to
 * the text one.
 */
#include "game/profile/oddscripts/GameConstants.h"

const std::vector<GameConstants::CarConstants>& GameConstants::Cars() {
  static const std::vector<CarConstants> cars = {
      {"L04"},     {"L06"},    {"L08"},    {"KNIGHT"}, {"L4x4"},   {"Golf"},        {"U4x4"},  {"U452"},
      {"Tocus"},   {"Spider"}, {"Eagle"},  {"E21"},    {"Van_1"},  {"GAZ24"},       {"Jero"},  {"Jaga"},
      {"Camaro"},  {"TT"},     {"Charger"}, {"Cayenne"}, {"GT"},   {"WORLD ROVER"}, {"JEXUS"}, {"997"},
      {"C7"},      {"HUNTER"}, {"AMGGT"},  {"Sport_4"}, {"Urys"},  {"Lambo"},       {"Veyron"},
  };
  return cars;
}

const std::vector<std::string>& GameConstants::DefaultCars() {
  static const std::vector<std::string> cars = {"KNIGHT", "L08"};
  return cars;
}

// Makes a single pass, so braces inside an argument are not expanded again.
// "car_{0}_upgrade_{1}_level_installed" with "L08" and "nitro" gives
// "car_L08_upgrade_nitro_level_installed".
std::string GameConstants::Key(std::string_view format, std::string_view arg0, std::string_view arg1) {
  std::string out;
  out.reserve(format.size() + arg0.size() + arg1.size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format.compare(i, 3, "{0}") == 0) {
      out += arg0;
      // Skips two characters; the loop's own increment skips the third.
      i += 2;
    } else if (format.compare(i, 3, "{1}") == 0) {
      out += arg1;
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::string GameConstants::Key(std::string_view format, int arg0, std::string_view arg1) {
  return Key(format, std::to_string(arg0), arg1);
}

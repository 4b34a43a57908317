#pragma once
// The saved profile record: name, home, profile money, lifetime money, experience and the owned cars.
// Stored whole under "SavedValues" through the record save service.
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Nrbf.h"

class SavedValues {
 public:
  struct SavedCar {
    std::string name;
    bool opened = false;
    bool operator==(const SavedCar&) const = default;
  };

  std::string PlayerName = "PLAYER";
  std::string PlayerHome = "home_usa";
  float Money = 0;
  float TotalMoney = 0;
  float TotalExp = 0;
  std::vector<SavedCar> savedCars;

  // The default record: every table car, the default cars owned.
  SavedValues();
  // Copy of a loaded record; an empty car list becomes the default list.
  static SavedValues CopyOf(const SavedValues& loaded);
  static std::vector<SavedCar> DefaultCars();

  // Stored form: class "SavedValues" with a generic list of "SavedValues+SavedCar".
  engine::nrbf::ClassObject ToRecord() const;
  static std::optional<SavedValues> FromRecord(const engine::nrbf::ClassObject& root, std::string& error);
};

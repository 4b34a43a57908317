#pragma once
// The cars added in later versions, merged into the saved profile at every load.
#include <string>
#include <vector>

class NewCarsAddData {
 public:
  struct CarsWithOpenStatus {
    std::string carName;
    bool isOpenedOnStart = false;  // owned as soon as it is added
  };

  std::vector<CarsWithOpenStatus> carsWithOpenStatusList;

  const std::vector<CarsWithOpenStatus>& CarsWithOpenStatusList() const { return carsWithOpenStatusList; }
};

/*
 * Converts the player's record to and from the NRBF object tree and builds the default car list.
 * ToRecord lays the cars out as a generic list object with a padded item array and a size;
 * FromRecord checks the same layout member by member, so a changed name or type must change in
 * both. A failed read returns no record and leaves the reason in the caller's error string.
 * Turning an empty car list into the default one is left to CopyOf.
 */
#include "game/profile/oddscripts/SavedValues.h"

#include <algorithm>

#include "engine/services/RecordCodec.h"
#include "game/profile/oddscripts/GameConstants.h"

using namespace engine::nrbf;

namespace {

constexpr std::string_view kRoot = "SavedValues";
constexpr std::string_view kCar = "SavedValues+SavedCar";

std::string ListName() {
  return "System.Collections.Generic.List`1[[" + std::string(kCar) + ", " + std::string(engine::kRecordLibraryName) +
         "]]";
}

// Capacity the standard list would have grown to for n items.
size_t Capacity(size_t n) {
  // Starts at 4 and doubles: 4 cars take 4 slots, 5 take 8 and 9 take 16, while an empty list
  // takes none.
  if (n == 0) return 0;
  size_t c = 4;
  while (c < n) c *= 2;
  return c;
}

// The returned pointer points into c, so it is good only while that record lives unchanged.
template <class T>
const T* Get(const ClassObject& c, std::string_view member, std::string& error) {
  const Member* m = c.Find(member);
  if (!m) {
    error = "member " + std::string(member) + " is missing";
    return nullptr;
  }
  // get_if matches the exact stored type and converts nothing, so an int where a float is expected
  // is an error.
  const T* v = std::get_if<T>(&m->value);
  if (!v) error = "member " + std::string(member) + " has the wrong type";
  return v;
}

// A string member may be null.
std::optional<std::string> GetString(const ClassObject& c, std::string_view member, std::string& error) {
  const Member* m = c.Find(member);
  if (!m) {
    error = "member " + std::string(member) + " is missing";
    return std::nullopt;
  }
  // Null becomes an empty string, which leaves nullopt free to mean failure.
  if (std::holds_alternative<std::monostate>(m->value)) return std::string();
  if (auto s = std::get_if<std::string>(&m->value)) return *s;
  error = "member " + std::string(member) + " has the wrong type";
  return std::nullopt;
}

}  // namespace

SavedValues::SavedValues() : savedCars(DefaultCars()) {}

std::vector<SavedValues::SavedCar> SavedValues::DefaultCars() {
  std::vector<SavedCar> cars;
  const auto& owned = GameConstants::DefaultCars();
  // The table decides the order and the set of cars; an owned name that is not in the table adds
  // no entry.
  for (const auto& c : GameConstants::Cars())
    cars.push_back({c.carName, std::find(owned.begin(), owned.end(), c.carName) != owned.end()});
  return cars;
}

SavedValues SavedValues::CopyOf(const SavedValues& loaded) {
  SavedValues copy = loaded;
  if (copy.savedCars.empty()) copy.savedCars = DefaultCars();
  return copy;
}

ClassObject SavedValues::ToRecord() const {
  auto items = std::make_shared<ArrayObject>();
  items->elementType = TypeSpec::UserClass(std::string(kCar));
  for (const auto& car : savedCars) {
    auto c = std::make_shared<ClassObject>();
    c->name = kCar;
    c->members = {{"name", TypeSpec::String(), car.name},
                  {"opened", TypeSpec::Prim(PrimitiveType::Boolean), car.opened}};
    items->items.emplace_back(std::move(c));
  }
  // Pads the array to the list's capacity: 5 cars leave 3 default slots at the end, which _size
  // keeps out of the list.
  items->items.resize(Capacity(savedCars.size()));
  auto list = std::make_shared<ClassObject>();
  list->name = ListName();
  list->system = true;
  auto count = static_cast<int32_t>(savedCars.size());
  list->members = {{"_items", TypeSpec::UserClass(std::string(kCar) + "[]"), items},
                   {"_size", TypeSpec::Prim(PrimitiveType::Int32), count},
                   {"_version", TypeSpec::Prim(PrimitiveType::Int32), count}};
  ClassObject root;
  root.name = kRoot;
  root.members = {{"PlayerName", TypeSpec::String(), PlayerName},
                  {"PlayerHome", TypeSpec::String(), PlayerHome},
                  {"Money", TypeSpec::Prim(PrimitiveType::Single), Money},
                  {"TotalMoney", TypeSpec::Prim(PrimitiveType::Single), TotalMoney},
                  {"TotalExp", TypeSpec::Prim(PrimitiveType::Single), TotalExp},
                  {"savedCars", TypeSpec::SystemClass(ListName()), list}};
  return root;
}

std::optional<SavedValues> SavedValues::FromRecord(const ClassObject& root, std::string& error) {
  if (root.name != kRoot) {
    error = "root is " + root.name + ", not " + std::string(kRoot);
    return std::nullopt;
  }
  SavedValues v;
  auto name = GetString(root, "PlayerName", error);
  auto home = GetString(root, "PlayerHome", error);
  const float* money = Get<float>(root, "Money", error);
  const float* total = Get<float>(root, "TotalMoney", error);
  const float* exp = Get<float>(root, "TotalExp", error);
  // All five are read before this test, so when several fail, error describes the last one.
  if (!name || !home || !money || !total || !exp) return std::nullopt;
  v.PlayerName = *name;
  v.PlayerHome = *home;
  v.Money = *money;
  v.TotalMoney = *total;
  v.TotalExp = *exp;
  // The constructor has already put in the default cars; without this the loaded ones would be
  // appended after them.
  v.savedCars.clear();

  const Member* carsMember = root.Find("savedCars");
  if (!carsMember) {
    error = "member savedCars is missing";
    return std::nullopt;
  }
  if (std::holds_alternative<std::monostate>(carsMember->value)) return v;  // a missing list
  auto list = std::get_if<std::shared_ptr<ClassObject>>(&carsMember->value);
  // Only the start of the name is compared; the class of each item is checked in the loop below.
  if (!list || (*list)->name.rfind("System.Collections.Generic.List`1[[", 0) != 0) {
    error = "savedCars is not a list";
    return std::nullopt;
  }
  const int32_t* size = Get<int32_t>(**list, "_size", error);
  const auto* items = Get<std::shared_ptr<ArrayObject>>(**list, "_items", error);
  if (!size || !items || !*items) {
    if (error.empty()) error = "list has no items";
    return std::nullopt;
  }
  // The array may be longer than the list, as with 5 cars in 8 slots, but not shorter. The sign is
  // tested first because a negative size would become a huge unsigned number.
  if (*size < 0 || static_cast<size_t>(*size) > (*items)->items.size()) {
    error = "list size does not fit its items";
    return std::nullopt;
  }
  for (int32_t i = 0; i < *size; ++i) {
    auto car = std::get_if<std::shared_ptr<ClassObject>>(&(*items)->items[i]);
    if (!car || (*car)->name != kCar) {
      error = "list item " + std::to_string(i) + " is not a car";
      return std::nullopt;
    }
    auto carName = GetString(**car, "name", error);
    const bool* opened = Get<bool>(**car, "opened", error);
    if (!carName || !opened) return std::nullopt;
    v.savedCars.push_back({*carName, *opened});
  }
  return v;
}

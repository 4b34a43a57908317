#pragma once
// The version gate: fetches the version masks from the remote configuration when its scene starts,
// decides whether this build may play online, which mask a new room carries, and whether a listed
// room's version suits this build. A build matches a mask when its version begins with it.
#include <optional>
#include <string>

#include "game/foundation/utils/singletons/ComponentSingleton.h"

class VersionChecker : public Common::Utils::ComponentSingleton<VersionChecker> {
 public:
  enum class VersionStatus { Suitable = 0, NotSuitable = 1, Pending = 2, NoInternet = 3 };

  static inline std::string CurrentVersionMask = " ";
  static inline std::string UpdateVersionMask = " ";
  static inline std::optional<std::string> CompatibleCurrentVersionMask;
  static inline std::optional<std::string> CompatibleUpdateVersionMask;
  static inline bool IsUpdateVersion = false;
  static inline VersionStatus CurrentVersionStatus = VersionStatus::Suitable;

  std::string CurrentVersion() const;
  static std::string GetVersionMaskForCreatingRoom();
  static bool IsSuitableVersionForMine(const std::string& version, bool isAndroid);
  void RequestReinitialize();

  // Takes a fetch report into the masks and the status (public for the fetch subscription).
  void Apply(bool success, const std::string& body);

  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "VersionChecker"; }
  static void ResetForTests();

 protected:
  void Init() override {}

 private:
  void Subscribe();
  void SignInThenFetch();
  int subscription_ = 0;
};

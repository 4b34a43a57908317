#pragma once
// The panel of the makers' other apps: each time it is switched on it clears its entries, probes the
// network and downloads the list (XML) of store and icon links, one entry per app. The list is outside
// data: it is read strictly, rows and sizes are capped, only store links of the store host are kept,
// and a failed, malformed, oversized or slow answer leaves the list empty.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/Image.h"

struct AppRecord {
  std::string storeLink, iconLink;
};

class AppsPanel : public engine::Component {
 public:
  // Settings of the list.
  static inline std::string defaultConfigUrl;            // the runner's list address, when set
  static inline std::string probeUrl = "https://www.google.com/generate_204";
  static inline size_t maxRows = 32;
  static inline size_t maxLinkLength = 512;
  static inline engine::HttpOptions listRequest{8.f, 4.f, 128 * 1024};
  static inline engine::HttpOptions probeRequest{8.f, 4.f, 1024 * 1024};  // any page will do

  std::string configUrl;
  std::shared_ptr<const engine::Prefab> appPrefab;
  engine::Ref<engine::GameObject> noInternetPanel;
  engine::Ref<engine::Transform> layoutParent;
  std::vector<AppRecord> allTextDic;

  // The records of a list text, in order; stops at the first row without two "string" elements.
  // Rows that break a rule are logged and left out.
  static std::vector<AppRecord> ParseList(const std::string& xml);

  bool Loading() const { return pending_ > 0; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  std::string_view TypeName() const override { return "AppsPanel"; }

 private:
  void Refresh();
  void Show(const std::vector<AppRecord>& rows);
  engine::Vector3 startPosition_;
  int generation_ = 0;
  int pending_ = 0;
};

// One app of the panel: its store link, and its icon once downloaded.
class AppPrefabScript : public engine::Component {
 public:
  static inline engine::HttpOptions iconRequest{8.f, 4.f, 512 * 1024};
  std::string storeLink, iconLink;

  void CreateApp(const std::string& store, const std::string& icon);
  void OpenStore();
  std::string_view TypeName() const override { return "AppPrefabScript"; }
};

// A promotion button with no picture: it hides itself when it starts.
class freeApp : public engine::Component {
 public:
  engine::Ref<engine::Image> img;
  void Start() override;
  void OpenLink();
  std::string_view TypeName() const override { return "freeApp"; }
};

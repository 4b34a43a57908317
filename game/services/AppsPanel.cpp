/*
 * Each refresh empties the entries, then starts a connectivity probe and a list download side by
 * side. The probe's answer only decides whether the no-internet panel appears; the list's answer
 * is parsed into records, and each record becomes a prefab entry that fetches its own icon. A
 * generation number decides which list answer may fill the panel, and a pending count covers the
 * answers still to come. The callbacks hold engine references and return early when their
 * component is gone.
 */
#include "game/services/AppsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/media/Device.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/XmlReader.h"
#include "engine/ui/PictureData.h"
#include "game/services/AnalyticsEventer.h"
#include "game/services/StoreLinks.h"

namespace {

std::string Trimmed(const std::string& s) {
  const char* ws = " \t\r\n";
  size_t a = s.find_first_not_of(ws);
  // Text of nothing but whitespace ends here, because substr throws when its start is npos.
  if (a == std::string::npos) return {};
  // For " ab " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test; it is case-sensitive.
bool WebLink(const std::string& s) { return s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0; }

// The loop reads unsigned chars so that bytes from 0x80 up count as large values; as negative
// chars they would fail the lower bound. Spaces fail, an empty string passes.
bool Printable(const std::string& s) {
  for (unsigned char c : s) {
    if (c < 0x21 || c == 0x7f) return false;
  }
  return true;
}

}  // namespace

std::vector<AppRecord> AppsPanel::ParseList(const std::string& xml) {
  std::vector<AppRecord> rows;
  std::string error;
  engine::XmlLimits limits;
  limits.maxBytes = listRequest.maxBytes;
  limits.maxDepth = 4;
  // One root plus eight elements per allowed row: 1 + 32 * 8 = 257 with the default maxRows.
  limits.maxElements = 1 + maxRows * 8;
  std::optional<engine::XmlElement> root = engine::ParseXml(xml, limits, &error);
  if (!root) {
    engine::Debug::LogWarning("[AppsPanel] the app list does not parse: " + error);
    return rows;
  }
  if (root->name != "document") {
    engine::Debug::LogWarning("[AppsPanel] the app list's root is \"" + root->name + "\", not \"document\"");
    return rows;
  }
  int index = 0;
  for (const engine::XmlElement& row : root->children) {
    // Other elements are passed over without advancing index, so the row numbers in the warnings
    // count "row" elements only.
    if (row.name != "row") continue;
    ++index;
    std::vector<std::string> values;
    for (const engine::XmlElement& field : row.children) {
      if (field.name == "string") values.push_back(Trimmed(field.text));
      if (values.size() == 2) break;
    }
    if (values.size() < 2) {
      engine::Debug::LogWarning("[AppsPanel] row " + std::to_string(index) + " has no store and icon link; the list ends there");
      break;
    }
    // The cap counts kept rows, so rows left out for a bad store link do not use it up.
    if (rows.size() >= maxRows) {
      engine::Debug::LogWarning("[AppsPanel] the app list has more than " + std::to_string(maxRows) + " rows; the rest is left out");
      break;
    }
    AppRecord r{values[0], values[1]};
    // A bad store link costs the whole row, while a bad icon link below costs only the picture.
    if (r.storeLink.size() > maxLinkLength || !StoreLinks::IsStoreAppLink(r.storeLink)) {
      engine::Debug::LogWarning("[AppsPanel] row " + std::to_string(index) + ": not an app page of " +
                                StoreLinks::storeHost + "; left out");
      continue;
    }
    if (r.iconLink.size() > maxLinkLength || !WebLink(r.iconLink) || !Printable(r.iconLink)) {
      if (!r.iconLink.empty()) engine::Debug::LogWarning("[AppsPanel] row " + std::to_string(index) + ": bad icon link; shown without icon");
      r.iconLink.clear();
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

void AppsPanel::Awake() {
  if (layoutParent) startPosition_ = layoutParent->localPosition();
  if (configUrl.empty()) configUrl = defaultConfigUrl;
}

void AppsPanel::Start() {
  if (configUrl.empty()) engine::Debug::Log("!!! MISSING CONFIG LINK");
}

void AppsPanel::OnEnable() { Refresh(); }

void AppsPanel::Refresh() {
  engine::Transform* parent = layoutParent.get();
  engine::Debug::Log("layourParent childcount: " + std::to_string(parent ? parent->childCount() : 0));
  if (parent) {
    parent->gameObject()->SetActive(true);
    // The loop runs over a copy of the child list, so changes that Destroy makes to the original
    // cannot upset the iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(parent->children())) engine::Destroy(child->gameObject());
    parent->SetLocalPosition(startPosition_);
  }
  if (noInternetPanel) noInternetPanel->SetActive(false);
  allTextDic.clear();
  if (configUrl.empty()) return;  // nothing to download: no request at all
  // Only the newest refresh fills the list, however the answers of older ones arrive.
  const int generation = ++generation_;
  engine::Ref<AppsPanel> self(this);

  // Both answers are counted before either request goes out, so Loading() cannot turn false
  // between the two.
  pending_ += 2;
  engine::HttpClient::Get(probeUrl, probeRequest, [self](engine::HttpResponse r) {
    AppsPanel* p = self.get();
    if (!p) return;
    --p->pending_;
    if (!r.ok) {
      if (p->noInternetPanel) p->noInternetPanel->SetActive(true);
    } else {
      engine::Debug::Log("error == null");
    }
  });
  engine::Debug::Log("load config");
  engine::HttpClient::Get(configUrl, listRequest, [self, generation](engine::HttpResponse r) {
    AppsPanel* p = self.get();
    if (!p) return;
    // The count drops before the generation check, so an outdated answer still balances its
    // request. After two quick refreshes pending_ is 4; the first list's answer lowers it to 3 and
    // adds no entries.
    --p->pending_;
    if (generation != p->generation_) return;
    if (!r.ok) {
      engine::Debug::LogWarning("[AppsPanel] the app list did not come: " + r.error);
      return;
    }
    engine::Debug::Log("loadconfig no error");
    engine::Debug::Log("THIS IS THE XML: " + r.body);
    p->Show(ParseList(r.body));
  });
}

void AppsPanel::Show(const std::vector<AppRecord>& rows) {
  allTextDic.clear();
  engine::Transform* parent = layoutParent.get();
  for (const AppRecord& row : rows) {
    // Records are kept even when there is no prefab or parent to build an entry with.
    allTextDic.push_back(row);
    if (!appPrefab || !parent) continue;
    engine::GameObject* entry = engine::Instantiate(appPrefab, parent);
    entry->transform()->SetLocalScale({1, 1, 1});
    if (auto* app = entry->GetComponent<AppPrefabScript>()) app->CreateApp(row.storeLink, row.iconLink);
  }
}

void AppPrefabScript::CreateApp(const std::string& store, const std::string& icon) {
  if (store == StoreLinks::AppDetailsUrl(engine::AppInfo::identifier())) {
    engine::Destroy(gameObject());  // this app's own page
    return;
  }
  storeLink = store;
  iconLink = icon;
  // The store link is already set here, so an entry without an icon can still open its page.
  if (icon.empty()) return;
  engine::Ref<AppPrefabScript> self(this);
  engine::HttpClient::Get(icon, iconRequest, [self](engine::HttpResponse r) {
    AppPrefabScript* app = self.get();
    if (!app) return;
    std::shared_ptr<engine::Sprite> sprite = r.ok ? engine::SpriteFromPictureBytes(app->iconLink, r.body) : nullptr;
    if (!sprite) {
      engine::Debug::LogWarning("[AppPrefabScript] no icon from " + app->iconLink + (r.ok ? ": not a picture" : ": " + r.error));
      return;
    }
    if (auto* image = app->GetComponentInChildren<engine::Image>()) image->sprite = sprite;
  });
}

void AppPrefabScript::OpenStore() {
  engine::EngineAnalytics::CustomEvent("MORE CRASHTESTS: ON-APP CLICK");
  if (storeLink.empty()) return;
  // storeLink is a public field that can be set without going through ParseList, so the link is
  // checked again before it is opened.
  if (!StoreLinks::IsStoreAppLink(storeLink)) {
    engine::Debug::LogWarning("[AppPrefabScript] not a store link; not opened");
    return;
  }
  engine::AppInfo::OpenURL(storeLink);
}

// The sprite is cleared before the test, so the object is switched off whatever picture the scene
// gave it.
void freeApp::Start() {
  if (img) img->sprite = nullptr;
  // Nothing to promote without a picture.
  if (!img || !img->sprite) gameObject()->SetActive(false);
}

void freeApp::OpenLink() {
  engine::EngineAnalytics::CustomEvent("FREE APP CLICKED");
  engine::Debug::LogWarning("[freeApp] no app to promote; nothing opened");
}

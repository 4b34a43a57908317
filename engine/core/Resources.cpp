/*
 * Maps paths to prefabs and records, and builds live objects from the prefabs. A load hands out
 * the shared prefab itself, or a record made on first use and then kept. The Instantiate overloads
 * all end in the one taking just a prefab, which runs the builder and notes the prefab as the
 * object's origin; copying a live object relies on that note. Each wraps its work in BeginBuild
 * and EndBuild, which must stay paired.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
// Holds either a prefab or a `make` function; `cached` belongs to the latter.
struct Entry {
  std::shared_ptr<Prefab> prefab;
  std::function<std::shared_ptr<Object>()> make;
  std::shared_ptr<Object> cached;
};
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> t;
  return t;
}
}  // namespace

void Resources::RegisterPrefab(std::string path, Prefab::Builder build) {
  // "Cars/Red" gives "Red". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  Entry e;
  e.prefab = std::make_shared<Prefab>(name, std::move(build));
  Table()[std::move(path)] = std::move(e);
}

void Resources::AddRecord(std::string path, std::function<std::shared_ptr<Object>()> make) {
  Entry e;
  e.make = std::move(make);
  Table()[std::move(path)] = std::move(e);
}

bool Resources::Exists(std::string_view path) { return Table().find(path) != Table().end(); }

std::shared_ptr<Object> Resources::LoadObject(std::string_view path) {
  auto it = Table().find(path);
  if (it == Table().end()) return nullptr;
  Entry& e = it->second;
  if (e.prefab) return e.prefab;
  // A null result is not remembered, so the next load calls `make` again.
  if (!e.cached && e.make) {
    e.cached = e.make();
    if (e.cached && e.cached->name().empty()) e.cached->SetName(it->first.substr(it->first.find_last_of('/') + 1));
  }
  return e.cached;
}

std::vector<std::string> Resources::PathsUnder(std::string_view folder) {
  std::vector<std::string> out;
  std::string prefix(folder);
  // The added slash stops "Cars" from matching "CarsOld/Red"; an empty folder lists every path.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (auto& [path, e] : Table()) {
    if (prefix.empty() || path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
  }
  return out;  // std::map keeps them in path order
}

std::shared_ptr<Resources::Request> Resources::LoadAsync(std::string_view path) {
  auto req = std::make_shared<Request>();
  req->operation = std::make_shared<AsyncOperation>();
  std::string p(path);
  // Request and path are parameters, not captures: the coroutine frame keeps its own copies,
  // whereas captures would die with this lambda when LoadAsync returns.
  auto body = [](std::shared_ptr<Request> r, std::string where) -> Routine {
    // Gives the caller time to subscribe to `completed` before it fires.
    co_await NextFrame{};
    r->asset = Resources::LoadObject(where);
    r->operation->progress_ = 1.f;
    r->operation->done_ = true;
    r->operation->completed.Invoke(*r->operation);
  };
  Routines::Start(body(req, p));
  return req;
}

void Resources::ClearForTests() { Table().clear(); }

GameObject* Instantiate(const std::shared_ptr<const Prefab>& prefab) {
  if (!prefab) {
    Debug::LogError("The Object you want to instantiate is null.");
    return nullptr;
  }
  Runtime& rt = Runtime::Get();
  rt.BeginBuild();
  GameObject* g = GameObject::Create(prefab->name() + "(Clone)");
  g->origin_ = prefab;
  Runtime::Guard([&] { prefab->builder()(*g); });
  rt.EndBuild();
  return g;
}

GameObject* Instantiate(const std::shared_ptr<const Prefab>& prefab, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  if (!prefab) return Instantiate(prefab);
  Runtime& rt = Runtime::Get();
  // This build encloses the inner Instantiate's own, so parent and pose are set before the outer
  // one ends.
  rt.BeginBuild();
  GameObject* g = Instantiate(prefab);
  if (parent) g->transform()->SetParent(parent, false);
  // Set after parenting, so that attaching to the parent cannot alter the requested pose.
  g->transform()->SetPositionAndRotation(position, rotation);
  rt.EndBuild();
  return g;
}

GameObject* Instantiate(const std::shared_ptr<const Prefab>& prefab, Transform* parent) {
  if (!prefab) return Instantiate(prefab);
  Runtime& rt = Runtime::Get();
  rt.BeginBuild();
  GameObject* g = Instantiate(prefab);
  if (parent) g->transform()->SetParent(parent, false);
  rt.EndBuild();
  return g;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!Alive(original)) {
    Debug::LogError("The Object you want to instantiate is null.");
    return nullptr;
  }
  if (!original->origin()) {
    Debug::LogError("[Instantiate] '" + original->name() + "' was not built from a prefab and cannot be copied");
    return nullptr;
  }
  Runtime& rt = Runtime::Get();
  rt.BeginBuild();
  GameObject* g = Instantiate(original->origin());
  // Replaces the prefab-based name, so copying "Car(Clone)" gives "Car(Clone)(Clone)".
  g->SetName(original->name() + "(Clone)");
  g->SetTag(original->tag());
  g->SetLayer(original->layer());
  Transform* t = g->transform();
  // Under a given parent the copy keeps the original's local pose, now relative to that parent;
  // otherwise it takes the original's overall pose.
  if (parent) {
    t->SetParent(parent, false);
    t->SetLocalPosition(original->transform()->localPosition());
    t->SetLocalRotation(original->transform()->localRotation());
  } else {
    t->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
  }
  t->SetLocalScale(original->transform()->localScale());
  g->SetActive(original->activeSelf());
  rt.EndBuild();
  return g;
}

}  // namespace engine

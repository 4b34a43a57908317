#pragma once
// Base of everything the engine owns: a name, an id and a shared liveness handle that Ref<T> watches.
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;

struct ObjectHandle {
  Object* object = nullptr;
  bool alive = true;
};

// Thrown when code reaches through an empty or destroyed reference; the loop logs it as an exception.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int GetInstanceID() const { return id_; }
  // False from the moment the object is destroyed (or its scene unloaded), even before it is freed.
  bool IsAlive() const { return handle_->alive; }
  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

 protected:
  void MarkDead() { handle_->alive = false; }

 private:
  std::string name_;
  int id_;
  std::shared_ptr<ObjectHandle> handle_;
};

// True when the pointer is set and its object is alive.
inline bool Alive(const Object* o) { return o != nullptr && o->IsAlive(); }

}  // namespace engine

#pragma once
// Ref<T>: the one way to hold an engine object across frames. Reads as empty once its target is
// destroyed, by Destroy or by the unload of its scene.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* p) { Reset(p); }  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT(google-explicit-constructor)
    Reset(other.get());
  }

  Ref& operator=(T* p) {
    Reset(p);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    Reset(nullptr);
    return *this;
  }

  T* get() const { return (handle_ && handle_->alive) ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw NullReferenceError("reference to a missing or destroyed object");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT(google-explicit-constructor)

  // Dynamic cast; empty when the target is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // True when this Ref was once set but its target has gone since.
  bool WasDestroyed() const { return handle_ && !handle_->alive; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  void Reset(T* p) {
    ptr_ = p;
    if (p) {
      handle_ = static_cast<const Object*>(p)->handle();
    } else {
      handle_.reset();
    }
  }
  std::shared_ptr<ObjectHandle> handle_;
  T* ptr_ = nullptr;
};

}  // namespace engine

/*
 * Keeps each transform's pose relative to its parent and computes world values by walking up the
 * parent chain on every call, with nothing cached. World setters convert their input into the
 * parent's frame, store it as the local pose and flag the whole subtree as changed. Reparenting
 * updates the parent pointer and the child lists together, and the order of a child list is the
 * sibling order.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
Vector3 Mul(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
// A scale near zero inverts to 0 rather than infinity, so inverse transforms through a flattened
// axis give 0 there.
float SafeInv(float v) { return std::abs(v) < 1e-12f ? 0.f : 1.f / v; }
Vector3 Div(const Vector3& a, const Vector3& b) {
  return Vector3(a.x * SafeInv(b.x), a.y * SafeInv(b.y), a.z * SafeInv(b.z));
}
}  // namespace

namespace detail {
Transform* ParentOf(const Transform* t) { return t->parent(); }
const std::vector<Transform*>& ChildrenOf(const Transform* t) { return t->children(); }
GameObject* OwnerOf(const Transform* t) { return t->gameObject(); }
}  // namespace detail

// Flags descendants too, since their world poses derive from this one.
void Transform::Changed() {
  hasChanged = true;
  for (Transform* c : children_) c->Changed();
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 local = localPosition_ + localRotation_ * Mul(localScale_, p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint from the outermost parent inward, and at each level in reverse order:
// position, rotation, scale. With local x position 1, scale 2 and no rotation, 2 maps to 5, and
// back through (5 - 1) / 2.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Vector3 q = parent_ ? parent_->InverseTransformPoint(p) : p;
  return Div(Quaternion::Inverse(localRotation_) * (q - localPosition_), localScale_);
}

// Leaves out position, so offsets are rotated and scaled but not moved.
Vector3 Transform::TransformVector(const Vector3& v) const {
  Vector3 local = localRotation_ * Mul(localScale_, v);
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  Vector3 q = parent_ ? parent_->InverseTransformVector(v) : v;
  return Div(Quaternion::Inverse(localRotation_) * q, localScale_);
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Changed();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& q) {
  // Solves parent * local = q for the local rotation.
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
  Changed();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

// Multiplies scales per axis and ignores rotations, so skew from a rotated child under an unevenly
// scaled parent is not represented.
Vector3 Transform::lossyScale() const { return parent_ ? Mul(parent_->lossyScale(), localScale_) : localScale_; }

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = q;
  Changed();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Changed();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(const Vector3& d, Space space) {
  // TransformDirection only rotates, so the distance moved is in world units whatever the scale.
  SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion r = Quaternion::Euler(euler.x, euler.y, euler.z);
  if (space == Space::Self) {
    // Multiplying on the right turns about the transform's own axes; the world case multiplies on
    // the left.
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Swings the offset from the pivot: half a turn about y takes offset (1, 0, 0) to (-1, 0, 0).
  // The same turn is then applied to the orientation.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 d = target - position();
  // A target at practically the same position gives no direction, so the rotation stays.
  if (d.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("Transform child out of bounds");
  }
  return children_[static_cast<size_t>(index)];
}

// Descends one level per path part, so a plain name matches direct children only. An empty path
// returns this transform. The first living match in sibling order is final: if it lacks the next
// part, a later sibling of the same name is not tried.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (c->gameObject()->IsAlive() && c->gameObject()->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

// Counts a transform as a child of itself, which SetParent relies on.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    auto roots = gameObject()->scene()->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    // A root's index is its place in the scene's root list, or 0 when it is not listed.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  // Removed before clamping, so the index refers to the remaining siblings: moving A to 2 in [A,
  // B, C] gives [B, C, A].
  std::erase(sib, this);
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Accepting such a parent would close a loop, and the walks up the parent chain would never end.
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("Cannot make a transform a child of itself or of its own descendant");
    return;
  }
  GameObject* g = gameObject();
  // Activity and world pose depend on the current parent, so they are read before the links
  // change.
  bool wasActive = g->activeInHierarchy();
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    Scene* target = parent->gameObject()->scene();
    if (target != g->scene()) Runtime::Get().MoveToScene(g, target);
  }
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
    localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * wr : wr;
    // World scale 6 under a parent of scale 2 becomes local 3.
    localScale_ = parent ? Div(ws, parent->lossyScale()) : ws;
  }
  Changed();
  Runtime::Get().Reparented(g, wasActive);
  for (auto& c : g->components()) {
    if (c->IsAlive() && c.get() != this) Runtime::Guard([&] { c->OnTransformParentChanged(); });
  }
}

void Transform::DetachChildren() {
  // Iterates over a copy because SetParent erases each child from children_.
  auto kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace engine

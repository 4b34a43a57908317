/*
 * Copies a shared mesh the first time an object asks for its own, then points sharedMesh at that
 * copy.
 */
#include "engine/media/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  // Assigning another sharedMesh breaks this equality, so the next call copies again.
  if (own_ && own_ == sharedMesh) return own_;
  if (!sharedMesh) {
    own_ = std::make_shared<Mesh>();
  } else {
    own_ = std::make_shared<Mesh>(sharedMesh->name() + " Instance");
    own_->vertices = sharedMesh->vertices;
    own_->normals = sharedMesh->normals;
    own_->tangents = sharedMesh->tangents;
    own_->colors = sharedMesh->colors;
    own_->uv = sharedMesh->uv;
    own_->triangles = sharedMesh->triangles;
    own_->SetBounds(sharedMesh->bounds());
  }
  sharedMesh = own_;
  return own_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> m) {
  // Counts as already owned, so mesh() returns it uncopied.
  own_ = m;
  sharedMesh = std::move(m);
}

}  // namespace engine

/*
 * Numbers objects from 1 and gives each a shared handle, which the destructor marks dead for
 * holders that outlive it.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextId = 1;
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)), id_(g_nextId++), handle_(std::make_shared<ObjectHandle>()) {
  handle_->object = this;
}

Object::~Object() {
  handle_->alive = false;
  handle_->object = nullptr;
}

}  // namespace engine

#pragma once
// A stored reference to a scene by its path; as text it is the scene's name.
#include <string>

namespace Tamsel::Utils {

class SceneReference {
 public:
  SceneReference() = default;
  explicit SceneReference(std::string path) : scenePath(std::move(path)) {}

  std::string scenePath;

  const std::string& ScenePath() const { return scenePath; }
  // The last element of the path without its extension.
  std::string ToString() const;
  operator std::string() const { return ToString(); }  // NOLINT(google-explicit-constructor)
};

}  // namespace Tamsel::Utils

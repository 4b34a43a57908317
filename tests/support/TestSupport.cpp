/*
 * Creates a uniquely named directory through mkdtemp, which fills in the pattern's X's in place.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace crash_test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "crashgame-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking an error_code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace crash_test

#pragma once
// A strict XML reader over pugixml for data that comes from outside: the whole text must be one
// well-formed document within the limits, character and entity references are decoded, and no DTD is
// expanded. The result is a small tree of elements with their text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlLimits {
  size_t maxBytes = 512 * 1024;
  int maxDepth = 16;
  size_t maxElements = 4096;
};

struct XmlElement {
  std::string name;
  std::string text;  // the element's own character data (text and CDATA children), decoded
  std::vector<XmlElement> children;
};

// The root element; none (with `error` set) when the text is not a well-formed document or breaks a limit.
std::optional<XmlElement> ParseXml(std::string_view text, const XmlLimits& limits, std::string* error);

}  // namespace engine

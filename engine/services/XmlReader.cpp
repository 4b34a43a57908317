/*
 * Checks the byte limit, has pugixml parse the whole text, insists on one root element, then
 * copies the tree recursively into plain XmlElement values, so the result holds no pointers into
 * the parser's document. The depth and element limits are applied during that copy, after the
 * parse.
 */
#include "engine/services/XmlReader.h"

#include <pugixml.hpp>

namespace engine {
namespace {

struct Walk {
  const XmlLimits& limits;
  size_t elements = 0;
  std::string* error;

  bool Copy(const pugi::xml_node& from, XmlElement& to, int depth) {
    if (depth > limits.maxDepth) {
      *error = "nested too deep";
      return false;
    }
    // Counted before the comparison, so with a limit of 4096 the 4097th element fails. The count
    // runs over the whole tree, not per parent.
    if (++elements > limits.maxElements) {
      *error = "too many elements";
      return false;
    }
    to.name = from.name();
    for (pugi::xml_node child : from.children()) {
      switch (child.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
          to.text += child.value();
          break;
        case pugi::node_element:
          to.children.emplace_back();
          if (!Copy(child, to.children.back(), depth + 1)) return false;
          break;
        default:
          break;
      }
    }
    return true;
  }
};

}  // namespace

std::optional<XmlElement> ParseXml(std::string_view text, const XmlLimits& limits, std::string* error) {
  std::string ignored;
  // A null error is pointed at a local string, so the code below can write through it
  // unconditionally.
  if (!error) error = &ignored;
  if (text.size() > limits.maxBytes) {
    *error = "too large";
    return std::nullopt;
  }
  pugi::xml_document doc;
  // Default parsing decodes references; a document type is refused rather than skipped.
  const unsigned options = pugi::parse_default | pugi::parse_doctype;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!parsed) {
    *error = std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset);
    return std::nullopt;
  }
  pugi::xml_node root;
  for (pugi::xml_node child : doc.children()) {
    if (child.type() == pugi::node_doctype) {
      *error = "document type declarations are not accepted";
      return std::nullopt;
    }
    if (child.type() == pugi::node_element) {
      if (root) {
        *error = "more than one root element";
        return std::nullopt;
      }
      root = child;
    }
  }
  if (!root) {
    *error = "no root element";
    return std::nullopt;
  }
  XmlElement out;
  Walk walk{limits, 0, error};
  // The root counts as depth 1, so maxDepth 16 admits sixteen nested levels.
  if (!walk.Copy(root, out, 1)) return std::nullopt;
  return out;
}

}  // namespace engine

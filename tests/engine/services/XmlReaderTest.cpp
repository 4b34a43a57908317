// The strict reader: references decoded, anything not a single well-formed document within the limits
// refused with a reason.
#include "engine/services/XmlReader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(XmlReader, ReadsElementsAndDecodesReferences) {
  std::string error;
  auto root = ParseXml("<?xml version=\"1.0\"?>\n<document><row><string> a&amp;b&#x41;&lt; </string>"
                       "<string><![CDATA[<raw>]]></string></row></document>",
                       {}, &error);
  ASSERT_TRUE(root) << error;
  EXPECT_EQ(root->name, "document");
  ASSERT_EQ(root->children.size(), 1u);
  const XmlElement& row = root->children[0];
  ASSERT_EQ(row.children.size(), 2u);
  EXPECT_EQ(row.children[0].text, " a&bA< ");
  EXPECT_EQ(row.children[1].text, "<raw>");
}

struct Bad {
  const char* name;
  std::string text;
  XmlLimits limits;
};
void PrintTo(const Bad& b, std::ostream* os) { *os << b.name; }

class XmlRefused : public ::testing::TestWithParam<Bad> {};

TEST_P(XmlRefused, GivesNothingAndSaysWhy) {
  std::string error;
  EXPECT_FALSE(ParseXml(GetParam().text, GetParam().limits, &error));
  EXPECT_FALSE(error.empty());
}

XmlLimits Small() {
  XmlLimits l;
  l.maxBytes = 200;
  l.maxDepth = 3;
  l.maxElements = 5;
  return l;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XmlRefused,
    ::testing::Values(Bad{"Empty", "", {}}, Bad{"NotXml", "HTTP/1.1 500 oops", {}},
                      Bad{"Mismatched", "<document><row></document>", {}},
                      Bad{"Unclosed", "<document><row><string>x</string>", {}},
                      Bad{"TwoRoots", "<document/><document/>", {}},
                      Bad{"DocumentType",
                          "<!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><document>&e;</document>", {}},
                      Bad{"TooLarge", "<document>" + std::string(300, 'x') + "</document>", Small()},
                      Bad{"TooDeep", "<a><b><c><d/></c></b></a>", Small()},
                      Bad{"TooMany", "<a><b/><b/><b/><b/><b/></a>", Small()}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine

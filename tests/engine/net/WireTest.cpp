// The codec's checks on what a peer sends.
#include <gtest/gtest.h>

#include "engine/net/Wire.h"

namespace engine::net {
namespace {

// Limits belong to the read and not to the packet: field 0 holds 10, which passes for 0 to 255 and
// fails for 0 to 9, and the three letters of field 1 pass a limit of 3 but not 2. A refused read
// leaves the reader usable for the next one.
TEST(WireTest, FieldsRoundTripAndMismatchesAreRefused) {
  Bytes b = Writer(Op::RaiseEvent, 4).Int(10).Str("abc").Props(Properties{{"m", "Map"}}).Val(Value(Value::Array{Value(true), Value("n")})).Take();
  Reader r;
  ASSERT_TRUE(r.Parse(b.data(), b.size()));
  EXPECT_EQ(Op::RaiseEvent, r.op());
  int i = 0;
  EXPECT_TRUE(r.Int(0, 0, 255, &i));
  EXPECT_EQ(10, i);
  EXPECT_FALSE(r.Int(0, 0, 9, &i)) << "out of bounds";
  std::string s;
  EXPECT_FALSE(r.Str(0, 10, &s)) << "an integer is no text";
  EXPECT_FALSE(r.Str(1, 2, &s)) << "too long";
  EXPECT_TRUE(r.Str(1, 3, &s));
  Properties p;
  EXPECT_TRUE(r.Props(2, &p));
  EXPECT_EQ("Map", p.Get("m"));
  Value v;
  EXPECT_TRUE(r.Val(3, &v));
  EXPECT_EQ("n", v[1].AsString());
  EXPECT_FALSE(r.Val(4, &v)) << "past the last field";
}

TEST(WireTest, MalformedPacketsAreRefused) {
  // The base for two of the rows, one a byte short and one a byte too long.
  Bytes good = Writer(Op::Join, 1).Str("R").Take();
  const std::vector<Bytes> bad = {
      {},
      {0xc1},                          // never-used byte
      {0x91},                          // array of one with nothing in it
      {0xa1, 'x'},                     // not an array
      {0x90},                          // empty array: no op
      {0xdd, 0xff, 0xff, 0xff, 0xff},  // array of four billion
      Bytes(good.begin(), good.end() - 1),
      [&] { Bytes b = good; b.push_back(0); return b; }(),  // trailing bytes
      Bytes(limits::kPacket + 1, 0x90),
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    Reader r;
    EXPECT_FALSE(r.Parse(bad[i].data(), bad[i].size())) << i;
  }
}

// deep wraps a number in four arrays, and wide holds one item more than the limit. Parse accepts
// both and only Val refuses them, so parsing alone does not show that a payload is within bounds.
TEST(WireTest, PayloadsAreBoundedInDepthAndItems) {
  Value deep(Value::Array{Value(Value::Array{Value(Value::Array{Value(Value::Array{Value(1)})})})});
  Value wide(Value::Array(limits::kValueItems + 1, Value(1)));
  for (const Value& v : {deep, wide}) {
    Bytes b = Writer(Op::RaiseEvent, 1).Val(v).Take();
    Reader r;
    ASSERT_TRUE(r.Parse(b.data(), b.size()));
    Value out;
    EXPECT_FALSE(r.Val(0, &out));
  }
}

TEST(WireTest, CleanTextDropsControlCharactersAndCutsOnCharacterBoundaries) {
  struct Case {
    std::string in;
    size_t max;
    std::string out;
  };
  // The limit counts bytes, so 5 leaves room for two Cyrillic letters, 4 bytes, and not for half
  // of a third. Of an escape sequence only the control character goes, and its printable rest
  // stays. Some literals are split because a hex escape would otherwise swallow following letters
  // such as d and e.
  const Case cases[] = {
      {"plain", 32, "plain"},
      {"a\nb\tc\x1b[31m", 32, "abc[31m"},
      {"\x7f" "del", 32, "del"},
      {"\xc2\x85next line", 32, "next line"},  // C1 control
      {"Привет", 5, "Пр"},                  // two bytes a letter: no half letter
      {"bad\xff\xfe" "bytes", 32, "badbytes"},
      {"long text", 4, "long"},
  };
  for (auto& c : cases) EXPECT_EQ(c.out, CleanText(c.in, c.max)) << c.in;
}

}  // namespace
}  // namespace engine::net

/*
 * Checks how typed values look once V_PlayerPrefsX has turned them into PlayerPrefs entries, and
 * how they come back. Some tests call a setter and compare the stored text literally. Others plant
 * text with PlayerPrefs::SetString and call a typed getter, so matching mistakes in a writer and
 * its reader can't hide each other. For a key that is present but unreadable, array getters give
 * an empty result and log an error, while the caller's default is kept for absent keys. The
 * fixture gives each test a new in-memory store.
 */
#include "game/profile/saving/V_PlayerPrefsX.h"

#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;

namespace {

// Shared by the tests in both anonymous namespaces of the file. Since the store is replaced before
// each test, short keys such as "k" and "old" can be used again without values leaking from one
// test to the next. Within a single test they do overwrite one another.
class V_PlayerPrefsXTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Use(engine::KeyValueStore::InMemory()); }
  // Gathers messages for the whole test. A case that shares its expected message with an earlier
  // one has to clear it first, or the older entry would satisfy the check.
  LogCapture log;
};

// The literals are the stored format itself. A change to a type code or to the byte layout could
// keep every write-then-read test passing while text saved before the change no longer reads, so
// these strings must not be updated just to match new output.
TEST_F(V_PlayerPrefsXTest, WorkedExamplesAreStoredExactly) {
  ASSERT_TRUE(V_PlayerPrefsX::SetIntArray("a", {1}));
  EXPECT_EQ(PlayerPrefs::GetString("a"), "AQEAAAA=");
  V_PlayerPrefsX::SetIntArray("b", {-2, 300});
  EXPECT_EQ(PlayerPrefs::GetString("b"), "Af7///8sAQAA");
  V_PlayerPrefsX::SetFloatArray("c", {1.0f});
  EXPECT_EQ(PlayerPrefs::GetString("c"), "AAAAgD8=");
  V_PlayerPrefsX::SetBoolArray("d", {true, false, true});
  EXPECT_EQ(PlayerPrefs::GetString("d"), "AgMAAAAF");
  // An empty array still stores some text. That keeps it apart from a missing key, for which the
  // getters may fill in defaults, and from an empty string, which reads as corrupt.
  V_PlayerPrefsX::SetIntArray("e", {});
  EXPECT_EQ(PlayerPrefs::GetString("e"), "AQ==");
  // The strings follow the bar joined together without separators, so "abc" can be split into "ab"
  // and "c" only by the lengths held before the bar.
  V_PlayerPrefsX::SetStringArray("f", {"ab", "c"});
  EXPECT_EQ(PlayerPrefs::GetString("f"), "AwIB|abc");
  V_PlayerPrefsX::SetStringArray("g", {});
  EXPECT_EQ(PlayerPrefs::GetString("g"), "Aw==|");
}

TEST_F(V_PlayerPrefsXTest, WorkedExamplesReadBack) {
  PlayerPrefs::SetString("b", "Af7///8sAQAA");
  EXPECT_EQ(V_PlayerPrefsX::GetIntArray("b"), (std::vector<int32_t>{-2, 300}));
  PlayerPrefs::SetString("c", "AAAAgD8=");
  EXPECT_EQ(V_PlayerPrefsX::GetFloatArray("c"), (std::vector<float>{1.0f}));
  PlayerPrefs::SetString("d", "AgMAAAAF");
  EXPECT_EQ(V_PlayerPrefsX::GetBoolArray("d"), (std::vector<bool>{true, false, true}));
  PlayerPrefs::SetString("f", "AwIB|abc");
  EXPECT_EQ(V_PlayerPrefsX::GetStringArray("f"), (std::vector<std::string>{"ab", "c"}));
  PlayerPrefs::SetString("g", "Aw==|");
  EXPECT_TRUE(V_PlayerPrefsX::GetStringArray("g").empty());
  // An empty string array and a damaged one both come back as an empty vector. The error count is
  // what shows that "g" was accepted as a valid value.
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(V_PlayerPrefsXTest, BooleansAndLongs) {
  // Being non-zero isn't enough to read as true: a stored 2 gives false. SetBool writes 1 for
  // true.
  PlayerPrefs::SetInt("two", 2);
  EXPECT_FALSE(V_PlayerPrefsX::GetBool("two"));
  EXPECT_TRUE(V_PlayerPrefsX::GetBool("missing", true));
  EXPECT_FALSE(V_PlayerPrefsX::GetBool("missing"));
  V_PlayerPrefsX::SetBool("on", true);
  EXPECT_EQ(PlayerPrefs::GetInt("on"), 1);

  V_PlayerPrefsX::SetLong("l", -1);
  EXPECT_EQ(PlayerPrefs::GetInt("l_lowBits"), -1);
  EXPECT_EQ(PlayerPrefs::GetInt("l_highBits"), -1);
  EXPECT_EQ(V_PlayerPrefsX::GetLong("l"), -1);
  // The low half must be widened as an unsigned number. With low -1 and high 0 the result is
  // 4294967295; extending the sign of the low half would fill the upper 32 bits with ones and give
  // -1 instead.
  PlayerPrefs::SetInt("m_lowBits", -1);
  PlayerPrefs::SetInt("m_highBits", 0);
  EXPECT_EQ(V_PlayerPrefsX::GetLong("m"), (int64_t{1} << 32) - 1);
  // The values stress the split between the halves: 1 << 40 has an empty low half and 256 in the
  // high one, and INT64_MIN has nothing but the top bit of the high half set.
  for (int64_t v : {int64_t{0}, int64_t{1} << 40, INT64_MIN, INT64_MAX, int64_t{-123456789012}}) {
    V_PlayerPrefsX::SetLong("v", v);
    EXPECT_EQ(V_PlayerPrefsX::GetLong("v"), v);
  }
  // Missing halves come from the default.
  EXPECT_EQ(V_PlayerPrefsX::GetLong("none", int64_t{0x1234'5678'9ABC'DEF0}), int64_t{0x1234'5678'9ABC'DEF0});
}

// The store refuses the writes here, not V_PlayerPrefsX, so each setter has to hand the failure of
// the underlying write back to its caller.
TEST_F(V_PlayerPrefsXTest, RefusedWritesReportFalse) {
  PlayerPrefs::Store().SetFailWrites(true);
  EXPECT_FALSE(V_PlayerPrefsX::SetBool("b", true));
  EXPECT_FALSE(V_PlayerPrefsX::SetLong("l", 5));
  EXPECT_FALSE(V_PlayerPrefsX::SetIntArray("i", {1}));
  EXPECT_FALSE(V_PlayerPrefsX::SetBoolArray("bb", {true}));
  EXPECT_FALSE(V_PlayerPrefsX::SetStringArray("s", {"x"}));
}

// A long takes two keys, and the low half is written first. Going on after a refused low half
// could pair a new high half with an old low one, which would read as a number nobody stored.
TEST_F(V_PlayerPrefsXTest, RefusedLowHalfWritesNoHighHalf) {
  PlayerPrefs::Store().SetFailWrites(true);
  log.Clear();
  EXPECT_FALSE(V_PlayerPrefsX::SetLong("l", 5));
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);  // one refused write, none tried after it
  PlayerPrefs::Store().SetFailWrites(false);
  EXPECT_FALSE(PlayerPrefs::HasKey("l_highBits"));
}

TEST_F(V_PlayerPrefsXTest, BoolBlockShorterThanItsCountReadsFalseForTheRest) {
  PlayerPrefs::SetString("k", "AgkAAAAF");  // count 9, one byte of bits: 1 0 1
  EXPECT_EQ(V_PlayerPrefsX::GetBoolArray("k"),
            (std::vector<bool>{true, false, true, false, false, false, false, false, false}));
  // Up to 65,536 values are read from any block; a count beyond that is damage.
  PlayerPrefs::SetString("k", "AgAAAQAF");
  // The cap itself is still accepted, so a block with a single byte of bits yields all 65,536
  // values. Past the cap the reader gives an empty result, not a list cut to the cap.
  EXPECT_EQ(V_PlayerPrefsX::GetBoolArray("k").size(), 65536u);
  PlayerPrefs::SetString("k", "AgEAAQAF");
  EXPECT_TRUE(V_PlayerPrefsX::GetBoolArray("k").empty());
  EXPECT_TRUE(log.Contains("Corrupt preference file for k"));
}

TEST_F(V_PlayerPrefsXTest, StringArraysOfMalformedTextAreRefusedAtTheWrite) {
  PlayerPrefs::SetString("old", "kept");
  // The cases break the encoding in different ways, such as a lead byte without its continuation
  // or a sequence that stops at the end of the string. One bad element refuses the whole array,
  // even next to "fine", and the check comes before the write, so the old value survives.
  for (const char* bad : {"\xC3" "A", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "\xF4\x90\x80\x80", "\xE2\x82"}) {
    log.Clear();
    EXPECT_FALSE(V_PlayerPrefsX::SetStringArray("old", {"fine", bad})) << bad;
    EXPECT_TRUE(log.Contains("Strings must be valid UTF-8 text when setting old"));
    EXPECT_EQ(PlayerPrefs::GetString("old"), "kept");
  }
  // Every array that was accepted reads back as it was given.
  ASSERT_TRUE(V_PlayerPrefsX::SetStringArray("ok", {"\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBF\xBF"}));
  EXPECT_EQ(V_PlayerPrefsX::GetStringArray("ok"),
            (std::vector<std::string>{"\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBF\xBF"}));
}

// Nine values need one bit more than a byte holds. One type byte, four count bytes and two bytes
// of bits make 7, and Base64 writes 4 characters for each started group of 3 bytes: three groups,
// 12 characters.
TEST_F(V_PlayerPrefsXTest, BoolArrayPacksBits) {
  std::vector<bool> nine = {true, false, false, true, true, false, true, false, true};
  V_PlayerPrefsX::SetBoolArray("k", nine);
  auto text = PlayerPrefs::GetString("k");
  EXPECT_EQ(text.size(), 12u);  // 7 bytes
  EXPECT_EQ(V_PlayerPrefsX::GetBoolArray("k"), nine);
}

TEST_F(V_PlayerPrefsXTest, StringArrays) {
  // Bars inside the strings must survive, so the reader has to split at the first bar and take
  // later ones as text. The Base64 part before it can't contain a bar. The empty string is kept as
  // an element of its own.
  std::vector<std::string> withBars = {"a|b", "|", "", "Привет", "emoji 😀"};
  ASSERT_TRUE(V_PlayerPrefsX::SetStringArray("s", withBars));
  EXPECT_EQ(V_PlayerPrefsX::GetStringArray("s"), withBars);

  // The limit is inclusive: 255 is stored, 256 is refused. One element that is too long refuses
  // the whole array and leaves the earlier value in place.
  std::string longest(255, 'x');
  EXPECT_TRUE(V_PlayerPrefsX::SetStringArray("ok", {longest}));
  EXPECT_EQ(V_PlayerPrefsX::GetStringArray("ok"), std::vector<std::string>{longest});

  PlayerPrefs::SetString("old", "kept");
  EXPECT_FALSE(V_PlayerPrefsX::SetStringArray("old", {"short", std::string(256, 'y')}));
  EXPECT_EQ(PlayerPrefs::GetString("old"), "kept");
  EXPECT_TRUE(log.Contains("Strings cannot be longer than 255 characters when setting old"));
}

// Damage and a type mismatch get different messages, but the outcome is the same: an empty result
// and stored text that is left untouched, so a failed read never destroys what was saved.
TEST_F(V_PlayerPrefsXTest, UnreadableValuesLogAndGiveEmpty) {
  struct Case {
    const char* stored;
    int reader;  // 0 int, 1 bool, 2 string
    const char* message;
  };
  const Case cases[] = {
      {"AQEAAAAA", 0, "Corrupt preference file for k"},  // 6 bytes: 5 is not a multiple of 4
      {"AAAAgD8=", 0, "k is not a Int32 array"},
      {"not base64", 0, "Corrupt preference file for k"},
      {"", 0, "Corrupt preference file for k"},
      {"AgMA", 1, "Corrupt preference file for k"},          // fewer than 5 bytes
      {"AQMAAAAF", 1, "k is not a boolean array"},
      {"Av////8A", 1, "Corrupt preference file for k"},      // negative count
      {"Av///38A", 1, "Corrupt preference file for k"},      // count far past the bits held
      {"AwI|abc", 2, "Corrupt preference file for k"},       // "|" before position 4
      {"no bar here", 2, "Corrupt preference file for k"},
      {"AQIB|abc", 2, "k is not a string array"},
      {"AwIC|abc", 2, "Corrupt preference file for k"},      // lengths run past the text
      {"A@@@|abc", 2, "Corrupt preference file for k"},
  };
  for (const auto& c : cases) {
    log.Clear();
    PlayerPrefs::SetString("k", c.stored);
    size_t size = c.reader == 0 ? V_PlayerPrefsX::GetIntArray("k").size()
                  : c.reader == 1 ? V_PlayerPrefsX::GetBoolArray("k").size()
                                  : V_PlayerPrefsX::GetStringArray("k").size();
    EXPECT_EQ(size, 0u) << c.stored;
    EXPECT_TRUE(log.Contains(c.message)) << c.stored;
    EXPECT_EQ(PlayerPrefs::GetString("k"), c.stored);  // left as it is
  }
}

TEST_F(V_PlayerPrefsXTest, DefaultsFillOnlyMissingKeys) {
  EXPECT_EQ(V_PlayerPrefsX::GetIntArray("none", 7, 3), (std::vector<int32_t>{7, 7, 7}));
  EXPECT_EQ(V_PlayerPrefsX::GetStringArray("none", "x", 2), (std::vector<std::string>{"x", "x"}));
  EXPECT_TRUE(V_PlayerPrefsX::GetIntArray("none", 7, -1).empty());
  PlayerPrefs::SetString("bad", "AQEAAAAA");
  // The key exists, so the default of three sevens isn't used although the text is unreadable.
  // Callers that need a fallback for damaged data must check for an empty result themselves.
  EXPECT_TRUE(V_PlayerPrefsX::GetIntArray("bad", 7, 3).empty());
  EXPECT_TRUE(log.Contains("Corrupt preference file for bad"));
}

TEST_F(V_PlayerPrefsXTest, ShowArrayTypeNamesTheStoredType) {
  V_PlayerPrefsX::SetFloatArray("f", {1.f});
  V_PlayerPrefsX::SetStringArray("s", {"a"});
  PlayerPrefs::SetString("odd", "CQ==");  // code 9
  V_PlayerPrefsX::ShowArrayType("f");
  V_PlayerPrefsX::ShowArrayType("s");
  V_PlayerPrefsX::ShowArrayType("odd");
  V_PlayerPrefsX::ShowArrayType("missing");
  EXPECT_TRUE(log.Contains("f is a Float array"));
  EXPECT_TRUE(log.Contains("s is a String array"));
  EXPECT_TRUE(log.Contains("odd is a 9 array"));
  // Four calls give three entries because a missing key logs nothing. A type code without a name
  // is shown as its number, as with 9 above.
  EXPECT_EQ(log.entries().size(), 3u);
}

}  // namespace

namespace {

TEST_F(V_PlayerPrefsXTest, VectorsAndRotations) {
  V_PlayerPrefsX::SetVector2("v2", {1, 2});
  EXPECT_EQ(PlayerPrefs::GetString("v2"), "AAAAgD8AAABA");
  // The same two floats are stored as in the single vector, and the texts differ in their first
  // character alone, through the type code. That code is all the array reader has to tell them
  // apart.
  V_PlayerPrefsX::SetVector2Array("v2a", {{1, 2}});
  EXPECT_EQ(PlayerPrefs::GetString("v2a"), "BAAAgD8AAABA");
  EXPECT_EQ(V_PlayerPrefsX::GetVector2("v2", {9, 9}).y, 2.f);

  // The single vector is a Float array, so the Vector2 array reader refuses it.
  EXPECT_TRUE(V_PlayerPrefsX::GetVector2Array("v2").empty());
  EXPECT_TRUE(log.Contains("v2 is not a Vector2 array"));

  // Three floats are too few for a rotation and give the identity. Five are enough: the first four
  // are used and the fifth is ignored.
  V_PlayerPrefsX::SetFloatArray("three", {1, 2, 3});
  auto q = V_PlayerPrefsX::GetQuaternion("three");
  EXPECT_EQ((std::vector<float>{q.x, q.y, q.z, q.w}), (std::vector<float>{0, 0, 0, 1}));
  V_PlayerPrefsX::SetFloatArray("five", {1, 2, 3, 4, 5});
  q = V_PlayerPrefsX::GetQuaternion("five");
  EXPECT_EQ((std::vector<float>{q.x, q.y, q.z, q.w}), (std::vector<float>{1, 2, 3, 4}));

  EXPECT_EQ(V_PlayerPrefsX::GetVector3("none", {4, 5, 6}).z, 6.f);
  PlayerPrefs::SetString("junk", "###");
  EXPECT_EQ(V_PlayerPrefsX::GetVector3("junk", {4, 5, 6}).z, 0.f);  // present but unreadable: zero

  std::vector<engine::Vector3> path = {{1, 2, 3}, {-4, 5.5f, 6}};
  V_PlayerPrefsX::SetVector3Array("path", path);
  auto back = V_PlayerPrefsX::GetVector3Array("path");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].y, 5.5f);
  EXPECT_EQ(V_PlayerPrefsX::GetQuaternionArray("none", engine::Quaternion{0, 0, 0, 1}, 2).size(), 2u);
}

TEST_F(V_PlayerPrefsXTest, Colours) {
  V_PlayerPrefsX::SetColor("paint", {0.5f, 0.25f, 0, 1});
  EXPECT_EQ(PlayerPrefs::GetString("paint"), "AAAAAD8AAIA+AAAAAAAAgD8=");  // a Float array r, g, b, a
  EXPECT_EQ(V_PlayerPrefsX::GetColor("paint"), (engine::Color{0.5f, 0.25f, 0, 1}));

  // Three floats can't make a colour, so the result is clear even when white is passed as the
  // default. White is returned for the absent key, since the default stands in for a missing value
  // and not for an unusable one.
  V_PlayerPrefsX::SetFloatArray("short", {1, 1, 1});
  EXPECT_EQ(V_PlayerPrefsX::GetColor("short"), engine::Color::clear());
  EXPECT_EQ(V_PlayerPrefsX::GetColor("short", engine::Color::white()), engine::Color::clear());
  EXPECT_EQ(V_PlayerPrefsX::GetColor("none", engine::Color::white()), engine::Color::white());

  V_PlayerPrefsX::SetColorArray("palette", {engine::Color::red(), engine::Color::gray()});
  EXPECT_EQ(PlayerPrefs::GetString("palette").substr(0, 4), "BwAA");  // type code 7
  auto back = V_PlayerPrefsX::GetColorArray("palette");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1], engine::Color::gray());
  EXPECT_TRUE(V_PlayerPrefsX::GetColorArray("paint").empty());
  EXPECT_TRUE(log.Contains("paint is not a Color array"));
  EXPECT_EQ(V_PlayerPrefsX::GetColorArray("none", engine::Color::black(), 3).size(), 3u);
}

}  // namespace

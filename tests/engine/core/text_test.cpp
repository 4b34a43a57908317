/*
 * Pins down the text helpers by comparing their output with literal strings. Numbers, general-form
 * values and time spans each have a table of value, format and wanted text, and positional
 * formatting is then checked over the same rules through placeholders such as {0:0.00}. The
 * remaining tests cover lengths and cuts counted in UTF-16 units over UTF-8 strings, and parsing
 * that reports failure by its return value. The tests share no state, so a row can be added or
 * moved freely.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace text = engine::text;

namespace {

// One table row, shared by the number and time span tests; in the time span table the value is a
// count of seconds.
struct NumberCase {
  double value;
  const char* format;
  const char* want;
};

// Rounding works on the stored binary value: 0.125 is an exact tie and goes to the even 0.12,
// while 2.675 is stored slightly below the tie and gives 2.67. A negative value that rounds to
// zero loses its sign, so -0.001 as "0.00" is "0.00". The # placeholder prints no digit for a
// zero, which makes 0 as "#" an empty string and 0.5 as "#.##" just ".5". NaN and the infinities
// ignore the format.
TEST(Text, FormatNumberTable) {
  const NumberCase cases[] = {
      // Half-to-even on exact ties; everything else from the exact binary value.
      {2.5, "0", "2"}, {3.5, "0", "4"}, {-2.5, "0", "-2"}, {0.5, "0", "0"}, {1.5, "F0", "2"},
      {0.125, "0.00", "0.12"}, {0.375, "0.00", "0.38"}, {1.005, "0.00", "1.00"}, {2.675, "0.00", "2.67"},
      {static_cast<double>(1.005f), "0.00", "1.00"},
      {7, "000", "007"}, {1234, "000", "1234"}, {-7, "000", "-007"}, {99.5, "000", "100"},
      {3.14159, "0.00", "3.14"}, {0, "0.00", "0.00"}, {-0.001, "0.00", "0.00"}, {-0.4, "0", "0"},
      {12.25, "0.0", "12.2"}, {12.35, "0.0", "12.3"},  // 12.35 is 12.3499... in binary
      {1234.5678, "F0", "1235"}, {1234.5678, "F1", "1234.6"}, {1234.5678, "F2", "1234.57"}, {5, "F2", "5.00"},
      {1234567.5, "N0", "1,234,568"}, {999, "N0", "999"}, {-1234, "N0", "-1,234"}, {1234.5, "N2", "1,234.50"},
      {5, "#", "5"}, {0, "#", ""}, {0.4, "#", ""}, {1.234, "#.##", "1.23"}, {1.2, "#.##", "1.2"},
      {0.5, "#.##", ".5"}, {3, "#.##", "3"}, {1234567, "#,#", "1,234,567"}, {1234567, "#,##0.00", "1,234,567.00"},
      {42.4, "0 M", "42 M"}, {150, "0\\%", "150%"}, {0.255, "0%", "26%"}, {5, "'#'0", "#5"},
      {7, "D2", "07"}, {123, "D2", "123"}, {-5, "D3", "-005"},
      {0.15, "P0", "15%"}, {1, "P0", "100%"}, {0.125, "P1", "12.5%"},
      {1e20, "0", "100000000000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0.00", "NaN"},
      {std::numeric_limits<double>::infinity(), "0", "Infinity"},
      {-std::numeric_limits<double>::infinity(), "F2", "-Infinity"},
  };
  // The value and format are streamed into the message because a failure in a loop would otherwise
  // not tell which row it came from.
  for (const auto& c : cases)
    EXPECT_EQ(text::FormatNumber(c.value, c.format), c.want) << c.value << " as \"" << c.format << "\"";
}

TEST(Text, GeneralFormTable) {
  // Floats keep at most seven significant digits. 1234567 still fits and stays plain, but 12345678
  // has eight and turns into 1.234568E+07. On the small side 0.0001 stays plain and 0.00001
  // becomes 1E-05. Negative zero prints without its sign.
  const std::pair<float, const char*> floats[] = {
      {1.5f, "1.5"}, {0.1f, "0.1"}, {123456789.f, "1.234568E+08"}, {1e-5f, "1E-05"}, {1e-4f, "0.0001"},
      {-0.f, "0"}, {0.f, "0"}, {1234567.f, "1234567"}, {12345678.f, "1.234568E+07"}, {-2.75f, "-2.75"},
      {100.f, "100"}, {3.4028235e38f, "3.402823E+38"}, {1.0f / 3.0f, "0.3333333"},
      {std::numeric_limits<float>::infinity(), "Infinity"}, {std::nanf(""), "NaN"},
  };
  for (const auto& [v, want] : floats) EXPECT_EQ(text::ToString(v), want) << v;
  // Doubles keep at most 15 digits, which hides the error in 0.1 + 0.2 (0.30000000000000004) and
  // gives "0.3". 123456789012345 has exactly 15 digits and stays plain; 1e15 needs 16 and takes an
  // exponent.
  const std::pair<double, const char*> doubles[] = {
      {0.1, "0.1"}, {1.0 / 3.0, "0.333333333333333"}, {1e15, "1E+15"}, {123456789012345.0, "123456789012345"},
      {0.1 + 0.2, "0.3"}, {-1e-7, "-1E-07"}, {1e100, "1E+100"},
  };
  for (const auto& [v, want] : doubles) EXPECT_EQ(text::ToString(v), want) << v;
  // The value lies below the 32-bit minimum of -2147483648, so narrowing on the way would change
  // the text.
  EXPECT_EQ(text::ToString(int64_t{-9000000000}), "-9000000000");
}

TEST(Text, TimeSpanTable) {
  // The value is first rounded to whole milliseconds and then cut into fields, so 59.9996 becomes
  // 60.000 and carries into the minutes, while 59.999 stays and its hundredths are cut to 99.
  // 90061.5 is one day (86400) plus 3661.5, hence 1.01:01:01.5. The sign is not printed, and FF
  // drops trailing zeros but leaves the literal dot before it, as in "02.".
  const NumberCase cases[] = {
      {65.237, "mm\\:ss\\:ff", "01:05:23"},  // hundredths truncated
      {65.27, "mm\\:ss\\.ff", "01:05.27"},   // whole milliseconds are rounded first
      {59.999, "mm\\:ss\\:ff", "00:59:99"},   {59.9996, "mm\\:ss\\:ff", "01:00:00"},
      {3725, "mm\\:ss", "02:05"},             // hours are not part of the minutes
      {3725, "hh\\:mm\\:ss", "01:02:05"},     {90061.5, "d\\.hh\\:mm\\:ss\\.f", "1.01:01:01.5"},
      {5.25, "m':'s", "0:5"},                 {1.5, "ss\\.FF", "01.5"}, {2, "ss\\.FF", "02."},
      {-65.5, "mm\\:ss", "01:05"},            {0, "mm\\:ss\\:ff", "00:00:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(text::FormatTimeSpan(c.value, c.format), c.want) << c.value << " as \"" << c.format << "\"";
}

TEST(Text, PositionalFormat) {
  EXPECT_EQ(text::Format("car_{0}_upgrade_{1}_level_installed", 3, "engine"), "car_3_upgrade_engine_level_installed");
  EXPECT_EQ(text::Format("{1} / {0} / {1}", 10, 2), "2 / 10 / 2");
  // 125 seconds split into 125 / 60 = 2 and 125 % 60 = 5, each padded to two digits.
  EXPECT_EQ(text::Format("{0:D2}:{1:D2}:00", 125 / 60, 125 % 60), "02:05:00");
  EXPECT_EQ(text::Format("{0:0.00} km", 2.675), "2.67 km");
  // A float must be printed by the float rules; widened to double first it would show
  // 0.100000001490116.
  EXPECT_EQ(text::Format("{0}", 0.1f), "0.1");
  EXPECT_EQ(text::Format("{0}|{1}", 0.1, true), "0.1|True");
  EXPECT_EQ(text::Format("{0:mm\\:ss\\.ff}", text::TimeSpan{65.27}), "01:05.27");
  // Without a format a time span prints hours, minutes and seconds with seven fraction digits.
  EXPECT_EQ(text::Format("{0}", text::TimeSpan{3725.5}), "01:02:05.5000000");
  // A positive width pads on the left and a negative one on the right, both to four characters
  // here.
  EXPECT_EQ(text::Format("[{0,4}][{0,-4}]", 7), "[   7][7   ]");
  // Doubled braces stand for one literal brace, so the triple opening is a literal brace followed
  // by the placeholder.
  EXPECT_EQ(text::Format("{{{0}}} {{0}}", 1), "{1} {0}");
  // A placeholder with no matching argument, a name instead of an index, or no closing brace is
  // copied through unchanged instead of failing.
  EXPECT_EQ(text::Format("{0} {1} {x} {2", 1), "1 {1} {x} {2");
  EXPECT_EQ(text::Format("{0}\nINSTALLED", std::string("Turbo")), "Turbo\nINSTALLED");
  // Text arguments take a numeric format when they read as a number.
  EXPECT_EQ(text::Format("{0:0.0} {1:0.0}", std::vector<std::string>{"2.25", "abc"}), "2.2 abc");
}

TEST(Text, Utf16LengthAndSubstring) {
  const std::string car = "\xF0\x9F\x9A\x97";     // U+1F697, a surrogate pair
  const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // 6 Cyrillic letters
  // In UTF-16 units this is a at 0, the pair at 1 and 2, the euro sign at 3 and b at 4; the cuts
  // below use these positions.
  const std::string mixed = "a" + car + "\xE2\x82\xAC" + "b";                    // a, pair, euro sign, b
  // Malformed bytes count one unit each, so the cut-off euro sign of two bytes has length 2. The
  // literal "\xFF" "a" is split because a hex escape would otherwise take the letter a as another
  // digit.
  const std::pair<std::string, size_t> lengths[] = {
      {"", 0}, {"abc", 3}, {privet, 6}, {car, 2}, {mixed, 5}, {"\xFF" "a", 2}, {"\xE2\x82", 2}};
  for (const auto& [s, n] : lengths) EXPECT_EQ(text::Utf16Length(s), n) << s;

  struct Cut {
    size_t start, length;
    std::string want;
  };
  // A cut through the pair yields the replacement character U+FFFD (EF BF BD) for the half it
  // holds. A length past the end is shortened to what is left, and a start at or past the end
  // gives an empty string.
  const Cut cuts[] = {
      {0, 1, "a"},
      {1, 2, car},
      {1, 1, "\xEF\xBF\xBD"},  // half a pair
      {2, 2, "\xEF\xBF\xBD\xE2\x82\xAC"},
      {3, std::string::npos, "\xE2\x82\xAC" "b"},
      {0, 100, mixed},
      {5, 1, ""},
      {9, 1, ""},
  };
  for (const auto& c : cuts) EXPECT_EQ(text::Utf16Substring(mixed, c.start, c.length), c.want) << c.start << "," << c.length;
  EXPECT_EQ(text::Utf16Substring(privet, 2, 3), "\xD0\xB8\xD0\xB2\xD0\xB5");
}

TEST(Text, TryParseTable) {
  // The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int and the minus
  // is applied only afterwards.
  const std::pair<const char*, int32_t> ints[] = {
      {"42", 42}, {" -17 ", -17}, {"+5", 5}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
  for (const auto& [s, want] : ints) {
    int32_t v = 0;
    EXPECT_TRUE(text::TryParseInt(s, v)) << s;
    EXPECT_EQ(v, want) << s;
  }
  // A failed parse must leave the output as it was; 77 is a marker that would show a partial
  // write.
  for (const char* bad : {"", " ", "2147483648", "-2147483649", "1.5", "12a", "--1", "+-1", "0x10", "99999999999999999999"}) {
    int32_t v = 77;
    EXPECT_FALSE(text::TryParseInt(bad, v)) << bad;
    EXPECT_EQ(v, 77) << bad;
  }
  // Group commas and outer spaces are accepted. Underflow is a success with 0, as 1e-50 shows,
  // whereas 1e39 in the list of bad inputs exceeds the largest float (about 3.4e38) and fails.
  const std::pair<const char*, float> floats[] = {
      {"1.5", 1.5f}, {" -0.25 ", -0.25f}, {".5", 0.5f}, {"5.", 5.f}, {"1e3", 1000.f}, {"1,234.5", 1234.5f},
      {"+2E-2", 0.02f}, {"1e-50", 0.f}, {"Infinity", std::numeric_limits<float>::infinity()},
      {"-Infinity", -std::numeric_limits<float>::infinity()}};
  for (const auto& [s, want] : floats) {
    float v = 0;
    EXPECT_TRUE(text::TryParseFloat(s, v)) << s;
    EXPECT_EQ(v, want) << s;
  }
  // NaN compares unequal to itself, so it cannot go through the table's EXPECT_EQ.
  float nan = 0;
  EXPECT_TRUE(text::TryParseFloat("NaN", nan));
  EXPECT_TRUE(std::isnan(nan));
  // The words are matched exactly: "Infinity" and "NaN" parse, but "inf" and "nan" do not.
  for (const char* bad : {"", "abc", "1.5x", "1e", "inf", "nan", "1e39", "--1", ",", "1.2.3", "0x1p3"}) {
    float v = 7.f;
    EXPECT_FALSE(text::TryParseFloat(bad, v)) << bad;
    EXPECT_EQ(v, 7.f) << bad;
  }
}

}  // namespace

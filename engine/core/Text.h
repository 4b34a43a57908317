#pragma once
// Number, time and text formatting with the invariant rules the game's texts expect ('.' decimal point,
// ',' group separator, half-to-even rounding of the exact binary value).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::text {

// A span of time for Format ("{0:mm\\:ss\\.ff}"); whole milliseconds count, rounded to the nearest.
struct TimeSpan {
  double seconds = 0;
};

// Standard formats "F<n>", "N<n>", "D<n>", "G<n>" and custom ones built of '0', '#', '.', ',', '%', quotes,
// backslash escapes and literal text ("0", "000", "0.00", "#.##", "0 M"). Rounding is half-to-even
// ("0" of 2.5 is "2"; of 3.5 is "4"). A result that rounds to zero has no minus sign.
std::string FormatNumber(double value, std::string_view format);
std::string ToString(float value);   // general form, 7 significant digits (1.5 -> "1.5", 1e-5 -> "1E-05")
std::string ToString(double value);  // 15 significant digits
std::string ToString(int64_t value);
// Time span of `seconds` in a custom format: "mm\\:ss\\:ff" (minutes, seconds, hundredths), "mm\\:ss",
// "hh\\:mm\\:ss". Fields are the span's components (minutes 0..59 beside hours); no sign is shown.
std::string FormatTimeSpan(double seconds, std::string_view format);
// Positional "{0}", "{1}"; "{0:0.00}" applies a numeric format; "{0,5}" pads; "{{" and "}}" escape.
// Missing arg -> left as is.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);

namespace detail {
struct FormatArg {
  enum class Kind { Text, Integer, Float, Double, Span };
  Kind kind = Kind::Text;
  std::string text;
  int64_t integer = 0;
  double number = 0;
};

template <class>
inline constexpr bool kUnsupportedFormatArg = false;

template <class T>
FormatArg MakeFormatArg(const T& v) {
  using D = std::decay_t<T>;
  using K = FormatArg::Kind;
  if constexpr (std::is_same_v<D, bool>)
    return {K::Text, v ? "True" : "False"};
  else if constexpr (std::is_same_v<D, char>)
    return {K::Text, std::string(1, v)};
  else if constexpr (std::is_integral_v<D>)
    return {K::Integer, {}, static_cast<int64_t>(v)};
  else if constexpr (std::is_same_v<D, float>)
    return {K::Float, {}, 0, static_cast<double>(v)};
  else if constexpr (std::is_floating_point_v<D>)
    return {K::Double, {}, 0, static_cast<double>(v)};
  else if constexpr (std::is_same_v<D, TimeSpan>)
    return {K::Span, {}, 0, v.seconds};
  else if constexpr (std::is_convertible_v<const T&, std::string_view>)
    return {K::Text, std::string(std::string_view(v))};
  else
    static_assert(kUnsupportedFormatArg<T>, "Format takes numbers, text and TimeSpan");
}

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);
}  // namespace detail

// Args are numbers (formatted by ToString or the item's format), text, bool ("True"/"False") or TimeSpan.
template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
  return detail::FormatArgs(pattern, {detail::MakeFormatArg(args)...});
}

// 16-bit text units (UTF-16 code units) of UTF-8 text: length and substring like string.Length/Substring.
// Characters beyond U+FFFF count 2; a cut through one gives U+FFFD for its cut half. Bytes that are not
// valid UTF-8 count 1 each and are kept as they are. A start past the end gives "".
size_t Utf16Length(std::string_view utf8);
// Well-formed UTF-8: no stray or missing continuation bytes, overlong forms, surrogates or code points
// past U+10FFFF.
bool IsValidUtf8(std::string_view s);
std::string Utf16Substring(std::string_view utf8, size_t start, size_t length = std::string::npos);
// Parsing like int.TryParse / float.TryParse (invariant): surrounding white space, a sign, and for floats
// a decimal point, an exponent, ',' group separators, "Infinity" and "NaN". False on bad input or overflow.
bool TryParseInt(std::string_view s, int32_t& out);
// Strict forms for command lines and scripts: a plain decimal number ("2", "-1.5", "1e3") or integer,
// nothing around it, no group separators, infinities or NaN. False otherwise or when out of range.
bool ParsePlainNumber(std::string_view s, double& out);
bool ParsePlainInt(std::string_view s, int32_t& out);
// Outside text made safe to show in a message: quoted, bytes other than printable ASCII written as
// \xNN, and cut to `maxBytes` of the original with "..." after it.
std::string QuoteForMessage(std::string_view s, size_t maxBytes = 60);
bool TryParseFloat(std::string_view s, float& out);

}  // namespace engine::text

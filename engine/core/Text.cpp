/*
 * Formats numbers, time spans and composite patterns, parses numbers, and measures or cuts UTF-8
 * text in UTF-16 units. FormatArgs finds the placeholders and passes each argument with its format
 * to RenderArg, which picks FormatNumber, FormatTimeSpan or a default form. FormatNumber handles
 * short letter formats itself and sends the rest to Custom; Fixed and Custom both build on the
 * digit strings from FixedDigits. Number conversion goes through std::to_chars and
 * std::from_chars, so the locale does not alter the decimal point. The public parsers report bad
 * input by returning false and leave the output untouched.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine::text {
namespace {

constexpr int kMaxDecimals = 100;

// Writes the name of a NaN or an infinity to out and returns true; for finite values out is left
// as it was.
bool NotFinite(double v, std::string& out) {
  if (std::isnan(v)) out = "NaN";
  else if (std::isinf(v)) out = v < 0 ? "-Infinity" : "Infinity";
  else return false;
  return true;
}

// |value| in fixed notation with `decimals` digits after the point, rounded half-to-even from the exact
// binary value. Splits into the integer digits (no leading zeros, "" for zero) and the fraction digits.
void FixedDigits(double value, int decimals, std::string& intPart, std::string& frac) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // Large enough for the longest result: 309 integer digits for the largest double, the point and
  // 100 decimals make 410 characters, and the buffer holds 308 + 100 + 8 = 416.
  char buf[std::numeric_limits<double>::max_exponent10 + kMaxDecimals + 8];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals);
  const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  const size_t dot = s.find('.');
  intPart = std::string(s.substr(0, dot));
  frac = dot == std::string_view::npos ? std::string() : std::string(s.substr(dot + 1));
  const size_t nz = intPart.find_first_not_of('0');
  intPart.erase(0, nz == std::string::npos ? intPart.size() : nz);
}

// Used to drop the sign when rounding leaves nothing: -0.001 with two decimals gives "0.00", not
// "-0.00".
bool AllZero(const std::string& a, const std::string& b) {
  return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    // left is the number of digits still to come: for "1234567" it is 6 after the 1 and 3 after
    // the 4, giving "1,234,567".
    const size_t left = digits.size() - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

std::string Fixed(double value, int decimals, bool group) {
  std::string ip, frac;
  FixedDigits(value, decimals, ip, frac);
  if (ip.empty()) ip.assign(1, '0');
  std::string out(std::signbit(value) && !AllZero(ip, frac) ? 1 : 0, '-');
  out += group ? Grouped(ip) : ip;
  if (!frac.empty()) out.append(1, '.').append(frac);
  return out;
}

// The "G" form: fixed notation while the decimal exponent is within (-5, precision), else d.dddE+XX.
std::string General(double value, int precision) {
  std::string out;
  if (NotFinite(value, out)) return out;
  if (value == 0) return "0";
  precision = std::clamp(precision, 1, 17);  // a double has no more digits to show
  char buf[64];
  // Scientific output gives the rounded digits and the exponent in one go. 1234.5 at precision 7
  // becomes "1.234500e+03": the digits shrink to "12345", exp is 3, and four of them go before the
  // point, giving "1234.5". Because exp is read after rounding, 9.99999999 at precision 7 has
  // exponent 1 and prints as "10".
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  const bool neg = s[0] == '-';
  const size_t e = s.find('e');
  std::string digits;
  for (char c : s.substr(neg ? 1 : 0, e - (neg ? 1 : 0)))
    if (c != '.') digits += c;
  int exp = 0;
  // from_chars does not accept a leading plus, so that sign is skipped; a minus is left in place.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  out.assign(neg ? 1 : 0, '-');
  if (exp > -5 && exp < precision) {
    if (exp < 0) {
      out.append("0.").append(static_cast<size_t>(-exp - 1), '0').append(digits);
    } else {
      const size_t intLen = static_cast<size_t>(exp) + 1;
      if (digits.size() <= intLen) {
        out += digits + std::string(intLen - digits.size(), '0');
      } else {
        out.append(digits, 0, intLen).append(1, '.').append(digits, intLen);
      }
    }
  } else {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out.append(1, '.').append(digits, 1);
    const int a = std::abs(exp);
    out += std::string("E") + (exp < 0 ? "-" : "+") + (a < 10 ? "0" : "") + std::to_string(a);
  }
  return out;
}

std::string Custom(double value, std::string_view format) {
  struct Token {
    enum Kind { IntDigit, DecDigit, Point, Literal } kind;
    std::string text;
  };
  // First pass: the format becomes tokens, and the placeholders are counted, since the digits each
  // one prints depend on the total. With "#,##0.00" there are four integer and two decimal
  // placeholders, firstZeroInt is 3 and lastZeroDec is 1, so 1234.5 prints as "1,234.50".
  std::vector<Token> tokens;
  int intCount = 0, decCount = 0, firstZeroInt = -1, lastZeroDec = -1;
  bool seenPoint = false, pendingComma = false, grouping = false;
  double scale = 1;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\\') {
      if (i + 1 < format.size()) tokens.push_back({Token::Literal, std::string(1, format[++i])});
    } else if (c == '\'' || c == '"') {
      const size_t end = format.find(c, i + 1);
      const size_t stop = end == std::string_view::npos ? format.size() : end;
      tokens.push_back({Token::Literal, std::string(format.substr(i + 1, stop - i - 1))});
      i = stop;
    } else if (c == '0' || c == '#') {
      if (!seenPoint) {
        // A comma turns grouping on when it stands between integer placeholders; one after the
        // last of them has no effect.
        if (pendingComma) grouping = true;
        pendingComma = false;
        if (c == '0' && firstZeroInt < 0) firstZeroInt = intCount;
        ++intCount;
        tokens.push_back({Token::IntDigit, {}});
      } else {
        if (c == '0') lastZeroDec = decCount;
        ++decCount;
        tokens.push_back({Token::DecDigit, {}});
      }
    } else if (c == '.') {
      if (!seenPoint) tokens.push_back({Token::Point, {}});
      seenPoint = true;
    } else if (c == ',') {
      if (!seenPoint && intCount > 0) pendingComma = true;
    } else if (c == '%') {
      // Each percent sign multiplies by 100 as well as printing itself, so 0.25 with "0%" gives
      // "25%".
      scale *= 100;
      tokens.push_back({Token::Literal, "%"});
    } else {
      tokens.push_back({Token::Literal, std::string(1, c)});
    }
  }
  std::string ip, frac, special;
  // Checked after scaling, because a large finite value times 100 can overflow to infinity.
  if (NotFinite(value * scale, special)) return special;
  FixedDigits(value * scale, decCount, ip, frac);
  // The leftmost 0 placeholder and those after it must print a digit: "#00" gives intCount 3 and
  // firstZeroInt 1, so at least two digits, and 5 becomes "05". Decimals past the last 0
  // placeholder lose their trailing zeros: 1.5 with "0.0##" goes from "500" to "5".
  const size_t minInt = firstZeroInt < 0 ? 0 : static_cast<size_t>(intCount - firstZeroInt);
  if (ip.size() < minInt) ip.insert(0, minInt - ip.size(), '0');
  while (frac.size() > static_cast<size_t>(lastZeroDec + 1) && frac.back() == '0') frac.pop_back();

  std::string out(std::signbit(value) && !AllZero(ip, frac) ? 1 : 0, '-');
  const auto emitInt = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      out += ip[i];
      const size_t left = ip.size() - 1 - i;
      if (grouping && left > 0 && left % 3 == 0) out += ',';
    }
  };
  int k = 0, j = 0;
  bool intDone = false;
  for (const Token& t : tokens) {
    switch (t.kind) {
      case Token::IntDigit: {
        // Placeholders take digits from the right; the first one takes all that are left over.
        const long pos = static_cast<long>(ip.size()) - (intCount - k);
        // 12345 with "00": the first placeholder has pos 3 and prints "1234", the second has pos 4
        // and prints "5". A negative pos means the number is too short to reach this placeholder.
        if (k == 0) emitInt(0, static_cast<size_t>(std::max(0L, pos + 1)));
        else if (pos >= 0) emitInt(static_cast<size_t>(pos), static_cast<size_t>(pos) + 1);
        ++k;
        intDone = true;
        break;
      }
      case Token::Point:
        if (!intDone) emitInt(0, ip.size());  // a format without integer placeholders
        intDone = true;
        // 3 with "0.##" has no decimals left, so the point is dropped too.
        if (!frac.empty()) out += '.';
        break;
      case Token::DecDigit:
        if (static_cast<size_t>(j) < frac.size()) out += frac[static_cast<size_t>(j)];
        ++j;
        break;
      case Token::Literal:
        out += t.text;
        break;
    }
  }
  return out;
}

// Pads to a minimum width; longer numbers are not cut. v must not be negative, as the zeros would
// land before the minus sign.
std::string Padded(int64_t v, size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s;
}

struct SpanParts {
  int64_t days, hours, minutes, seconds, ticks;  // ticks: 7 fraction digits
  bool negative;
};

SpanParts Split(double seconds) {
  // Whole milliseconds, rounded to the nearest (as the game's time spans are built).
  const double ms = std::isfinite(seconds) ? std::round(std::fabs(seconds) * 1000.0) : 0.0;
  // Casting a double outside the int64_t range is undefined, so longer spans get a fixed cap.
  // 9.2e18 lies just under the limit of about 9.22e18.
  const int64_t total = ms < 9.2e18 ? static_cast<int64_t>(ms) : std::numeric_limits<int64_t>::max() / 10000;
  // 93784.5 seconds is 93784500 ms: 1 day, 2 hours, 3 minutes, 4 seconds and 5000000 ticks. A span
  // that rounds to zero is not negative, so -0.0001 shows no minus.
  return {total / 86400000, total / 3600000 % 24, total / 60000 % 60, total / 1000 % 60, total % 1000 * 10000,
          seconds < 0 && total > 0};
}

bool ParseDouble(std::string_view s, double& out) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const std::string_view body = !s.empty() && s[0] == '-' ? s.substr(1) : s;
  // from_chars would accept "inf" and "nan", so the first character after the sign must be a digit
  // or a point. out may be overwritten even when the result is false, as with "12abc".
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.')) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string RenderArg(const detail::FormatArg& a, std::string_view spec) {
  using K = detail::FormatArg::Kind;
  switch (a.kind) {
    case K::Text: {
      double v;
      // Text that reads as a number is formatted as one: "3.14159" with "F2" gives "3.14". Other
      // text ignores the format.
      if (!spec.empty() && ParseDouble(a.text, v)) return FormatNumber(v, spec);
      return a.text;
    }
    case K::Integer:
      return spec.empty() ? ToString(a.integer) : FormatNumber(static_cast<double>(a.integer), spec);
    case K::Float:
      // The float cast selects the seven-digit ToString; with 15 digits 0.1f would show as
      // 0.100000001490116.
      return spec.empty() ? ToString(static_cast<float>(a.number)) : FormatNumber(a.number, spec);
    case K::Double:
      return spec.empty() ? ToString(a.number) : FormatNumber(a.number, spec);
    case K::Span: {
      if (!spec.empty()) return FormatTimeSpan(a.number, spec);
      const SpanParts p = Split(a.number);  // the constant form [-][d.]hh:mm:ss[.fffffff]
      std::string out(p.negative ? 1 : 0, '-');
      if (p.days) out += std::to_string(p.days) + ".";
      out += Padded(p.hours, 2) + ":" + Padded(p.minutes, 2) + ":" + Padded(p.seconds, 2);
      if (p.ticks) out.append(1, '.').append(Padded(p.ticks, 7));
      return out;
    }
  }
  return a.text;
}

// Decodes one UTF-8 sequence at s[i]: its byte length and UTF-16 units; invalid bytes count as one unit.
void NextChar(std::string_view s, size_t i, size_t& bytes, size_t& units) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  // Set before validation, so every early return below counts one byte as one unit and the
  // callers' loops keep moving.
  bytes = units = 1;
  size_t need;
  uint32_t cp;
  if (c < 0x80) return;
  // 0xC0 and 0xC1 are left out: as lead bytes they could only encode values below 0x80, which
  // belong in one byte.
  if (c >= 0xC2 && c <= 0xDF) need = 1, cp = c & 0x1Fu;
  else if (c >= 0xE0 && c <= 0xEF) need = 2, cp = c & 0x0Fu;
  else if (c >= 0xF0 && c <= 0xF4) need = 3, cp = c & 0x07u;
  else return;
  if (i + need >= s.size()) return;
  for (size_t k = 1; k <= need; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return;
    cp = cp << 6 | (b(i + k) & 0x3Fu);
  }
  // Rejects values that fit a shorter sequence, UTF-16 surrogates and values above 0x10FFFF.
  if ((need == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (need == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
    return;
  bytes = need + 1;
  units = cp >= 0x10000 ? 2 : 1;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
  std::string special;
  if (NotFinite(value, special)) return special;
  if (format.empty()) return ToString(value);
  // A letter with up to two digits, such as "F2" or "N0", is a standard format; "0.00" or a longer
  // text is a custom pattern.
  const bool standard = std::isalpha(static_cast<unsigned char>(format[0])) && format.size() <= 3 &&
                        std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!standard) return Custom(value, format);
  int precision = -1;
  if (format.size() > 1) std::from_chars(format.data() + 1, format.data() + format.size(), precision);
  switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'F': return Fixed(value, precision < 0 ? 2 : precision, false);
    case 'N': return Fixed(value, precision < 0 ? 2 : precision, true);
    case 'P': return Fixed(value * 100.0, precision < 0 ? 2 : precision, true) + "%";  // a fraction as a percentage
    case 'G': return General(value, precision <= 0 ? 15 : precision);
    // Rounds to a whole number and pads with zeros behind the sign: -7 with "D3" gives "-007".
    case 'D': {
      std::string ip, frac;
      FixedDigits(value, 0, ip, frac);
      const size_t width = precision < 0 ? 1 : static_cast<size_t>(precision);
      if (ip.size() < width) ip.insert(0, width - ip.size(), '0');
      return (std::signbit(value) && !AllZero(ip, frac) ? "-" : "") + ip;
    }
    default: return ToString(value);  // formats the game does not use
  }
}

std::string ToString(float value) { return General(static_cast<double>(value), 7); }
std::string ToString(double value) { return General(value, 15); }
std::string ToString(int64_t value) { return std::to_string(value); }

// Walks the format in runs of the same letter, the run length giving the minimum width: 75 seconds
// with "mm\:ss" gives "01:15". Hours stop at 23 because whole days are counted separately, and the
// result carries no sign.
std::string FormatTimeSpan(double seconds, std::string_view format) {
  const SpanParts p = Split(seconds);
  const std::string fraction = Padded(p.ticks, 7);
  std::string out;
  for (size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '\\') {
      if (i + 1 < format.size()) out += format[i + 1];
      i += 2;
      continue;
    }
    if (c == '\'' || c == '"') {
      const size_t end = format.find(c, i + 1);
      const size_t stop = end == std::string_view::npos ? format.size() : end;
      out += format.substr(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'd': out += Padded(p.days, run); break;
      case 'h': out += Padded(p.hours, run); break;
      case 'm': out += Padded(p.minutes, run); break;
      case 's': out += Padded(p.seconds, run); break;
      // Fraction digits are cut, not rounded: "ff" of 0.129 seconds gives "12".
      case 'f': out += fraction.substr(0, std::min<size_t>(run, 7)); break;
      case 'F': {
        std::string f = fraction.substr(0, std::min<size_t>(run, 7));
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += f;
        break;
      }
      default: out += std::string(run, c); break;
    }
    i += run;
  }
  return out;
}

std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::vector<detail::FormatArg> wrapped;
  wrapped.reserve(args.size());
  for (const std::string& a : args) wrapped.push_back(detail::MakeFormatArg(a));
  return detail::FormatArgs(pattern, wrapped);
}

// An item that cannot be parsed, or whose index has no argument, is copied as it stands instead of
// failing. "{0,6:F2}" with 3.14159 splits into index 0, alignment 6 and format "F2"; the text
// "3.14" is then padded on the left to six characters. A negative alignment pads on the right.
std::string detail::FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    const std::string_view item = pattern.substr(i + 1, close - i - 1);
    const std::string_view whole = pattern.substr(i, close - i + 1);
    i = close;
    // index[,alignment][:format]
    const size_t colon = item.find(':');
    // The colon is found first and the comma looked for in the part before it, so the comma in
    // "{0:#,##0}" is not taken for an alignment.
    const std::string_view head = item.substr(0, colon);
    const std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    const size_t comma = head.find(',');
    const std::string_view idx = Trim(head.substr(0, comma));
    size_t index = 0;
    int align = 0;
    const auto ri = std::from_chars(idx.data(), idx.data() + idx.size(), index);
    bool ok = !idx.empty() && ri.ec == std::errc() && ri.ptr == idx.data() + idx.size() && index < args.size();
    if (ok && comma != std::string_view::npos) {
      const std::string_view al = Trim(head.substr(comma + 1));
      const auto ra = std::from_chars(al.data(), al.data() + al.size(), align);
      ok = !al.empty() && ra.ec == std::errc() && ra.ptr == al.data() + al.size() && std::abs(align) <= 1000;
    }
    if (!ok) {
      out += whole;
      continue;
    }
    std::string text = RenderArg(args[index], spec);
    const size_t width = static_cast<size_t>(std::abs(align));
    if (text.size() < width) {
      if (align > 0) text.insert(0, width - text.size(), ' ');
      else text.append(width - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

size_t Utf16Length(std::string_view utf8) {
  size_t n = 0, bytes, units;
  for (size_t i = 0; i < utf8.size(); i += bytes) {
    NextChar(utf8, i, bytes, units);
    n += units;
  }
  return n;
}

std::string Utf16Substring(std::string_view utf8, size_t start, size_t length) {
  // start + length could wrap around, so the end is capped; a very large length thus means up to
  // the end of the text.
  const size_t end = length > std::numeric_limits<size_t>::max() - start ? std::numeric_limits<size_t>::max()
                                                                         : start + length;
  std::string out;
  size_t unit = 0, bytes, units;
  for (size_t i = 0; i < utf8.size() && unit < end; i += bytes, unit += units) {
    NextChar(utf8, i, bytes, units);
    // Counts how many of the character's units fall in the range. For a character of two units at
    // unit 0 with start 1 and length 1, inside is 1, and the replacement character is written for
    // the half.
    const size_t inside = (unit >= start && unit < end) + (units == 2 && unit + 1 >= start && unit + 1 < end);
    if (inside == units) out += utf8.substr(i, bytes);
    else if (inside == 1) out += "\xEF\xBF\xBD";  // half of a surrogate pair
  }
  return out;
}

bool TryParseInt(std::string_view s, int32_t& out) {
  s = Trim(s);
  bool neg = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) neg = s[0] == '-', s.remove_prefix(1);
  if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  int64_t v = 0;
  for (char c : s) {
    v = v * 10 + (c - '0');
    // Stops before v can overflow. 2147483648 is let through here because its negative is a valid
    // int32_t; the check after the sign is applied refuses the positive one.
    if (v > int64_t{1} << 31) return false;
  }
  if (neg) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool TryParseFloat(std::string_view s, float& out) {
  s = Trim(s);
  bool neg = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) neg = s[0] == '-', s.remove_prefix(1);
  if (s == "Infinity") {
    out = neg ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
  }
  if (s == "NaN") {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  // Group separators may stand anywhere in the integer digits.
  std::string digits;
  size_t i = 0;
  for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ','); ++i)
    if (s[i] != ',') digits += s[i];
  if (i > 0 && digits.empty()) return false;
  digits += s.substr(i);
  // Blocks a second sign and the "inf" and "nan" spellings that from_chars knows.
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.')) return false;
  float v = 0;
  const char* b = digits.data();
  const char* e = b + digits.size();
  auto r = std::from_chars(b, e, v);
  if (r.ec == std::errc::result_out_of_range) {
    double d = 0;  // tells a value too small (reads as 0) from one too large
    const auto rd = std::from_chars(b, e, d);
    // "1e-50" is below the float range but fits a double and is below 1, so it becomes 0; "1e50"
    // is refused.
    if (rd.ec != std::errc() || rd.ptr != e || std::fabs(d) >= 1) return false;
    v = static_cast<float>(d);
    r = {rd.ptr, std::errc()};
  }
  if (r.ec != std::errc() || r.ptr != e) return false;
  out = neg ? -v : v;
  return true;
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<uint8_t>(s[i]);
    size_t len;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c >> 5) == 6) {
      len = 2, cp = c & 0x1Fu;
    } else if ((c >> 4) == 14) {
      len = 3, cp = c & 0x0Fu;
    } else if ((c >> 3) == 30) {
      len = 4, cp = c & 0x07u;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<uint8_t>(s[i + k]);
      if ((cc >> 6) != 2) return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Indexed by sequence length: the smallest value that needs that many bytes. The bytes C0 80
    // decode to 0, below 0x80, and are refused as overlong.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

bool ParsePlainNumber(std::string_view s, double& out) {
  if (s.empty() || s.front() == '+') return false;
  double v = 0;
  // No trimming takes place, so spaces around the number fail the parse; from_chars accepts "inf",
  // which isfinite then refuses.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParsePlainInt(std::string_view s, int32_t& out) {
  if (s.empty()) return false;
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  out = v;
  return true;
}

std::string QuoteForMessage(std::string_view s, size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string q = "'";
  for (size_t i = 0; i < s.size() && i < maxBytes; ++i) {
    const auto c = static_cast<uint8_t>(s[i]);
    // The backslash is escaped too, so that \x in the output marks an escaped byte: a newline
    // gives \x0a and a backslash \x5c. maxBytes counts input bytes, so the quoted text can be
    // longer.
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      q += static_cast<char>(c);
    } else {
      q += "\\x";
      q += kHex[c >> 4];
      q += kHex[c & 15];
    }
  }
  q += '\'';
  if (s.size() > maxBytes) q += "...";
  return q;
}

}  // namespace engine::text

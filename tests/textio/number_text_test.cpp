// The real number texts against std::from_chars: the quick way for short
// mantissas and small powers of ten must give the very bits the general
// conversion gives, the sign of a zero included, at the edges of the quick way
// and over many generated texts.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "textio/number_text.h"

namespace mervox {
namespace {

// As bits, so that -0.0 and 0.0 differ.
std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// The value from_chars gives for a valid text: the sign taken off and put
// back afterwards, the separator turned into a point.
float fromCharsValue(std::string text, char separator) {
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.erase(0, 1);
  for (char& c : text)
    if (c == separator) c = '.';
  float value = 0.0f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << "from_chars refuses " << text;
  return negative ? -value : value;
}

void expectSameAsFromChars(const std::string& text, char separator) {
  RealText real = parseRealText(text, std::string_view(&separator, 1));
  ASSERT_EQ(real.status, RealText::ok) << text;
  float expected = fromCharsValue(text, separator);
  EXPECT_EQ(bitsOf(real.value), bitsOf(expected)) << text << " gives " << real.value << ", from_chars " << expected;
}

TEST(RealText, EdgesOfTheQuickWayGiveTheBitsOfFromChars) {
  const std::vector<std::string> texts = {
      // zeros and their signs, separator at either end
      "0", "-0", "+0", "0.0", "-0.0", "0.", "-0.", ".0", "-.0", "000", "0e5", "-0E-7", "0e99999999999999999999",
      "-0.000e-99999999", ".5", "-.5", "5.", "+5.",
      // the texts of a table
      "12", "21", "150", "-1", "1.125", "12.25", "1E3", "0.0012345", "0.1", "0.3", "-2.5", "7.8125E-3",
      // trailing and leading zeros around few significant digits
      "1.2500000000", "00012.2500", "0000000000001", "1000000000", "10000000000", "100000000000",
      "0.0000000001", "0.00000000001", "1.0000000000e10", "10e9", "0.01e12", "1234500000e-5",
      // mantissas at 2^24 and past it
      "16777215", "16777216", "16777217", "16777218", "16777219", "1677721.6", "167772.17e2", "12345678",
      "99999999", "1.6777216", "0.000016777216", "16777217e-10", "1.0000001", "1.00000001", "1.000000001",
      // powers of ten at the edge of the exact ones
      "1e10", "1e11", "1e-10", "1e-11", "16777215e10", "16777215e-10", "16777215e11", "16777215e-11", "3e10",
      "7e-10", "1.5e-11", "12.25E+2", "1.5E+010", "1.5e-0010",
      // many digits: the general way
      "1" + std::string(30, '0') + "1", "0." + std::string(40, '0') + "1", "3.14159265358979323846",
      "123456789012345678901234567890", "3.4E38", "1.17549435e-38",
      // around the 19 digits the mantissa gathers
      "1.250000000000000000", "1.2500000000000000000", "0.000000000000000000000", "1234567890123456789",
      "18446744073709551615", "18446744073709551616", "0.0000000000000000001e19",
  };
  for (const auto& text : texts) expectSameAsFromChars(text, '.');
  for (std::string text : texts) {
    for (char& c : text)
      if (c == '.') c = ',';
    expectSameAsFromChars(text, ',');
  }
}

TEST(RealText, GrammarAndRangeVerdicts) {
  struct Case {
    std::string text;
    std::string_view separator;
    RealText::Status status;
  };
  const std::vector<Case> cases = {
      {"", ".", RealText::invalid},       {"-", ".", RealText::invalid},      {".", ".", RealText::invalid},
      {"-.", ".", RealText::invalid},     {"1.2.3", ".", RealText::invalid},  {"1,5", ".", RealText::invalid},
      {"1.5", ",", RealText::invalid},    {"1e", ".", RealText::invalid},     {"1e+", ".", RealText::invalid},
      {"e5", ".", RealText::invalid},     {".e5", ".", RealText::invalid},    {"+-1", ".", RealText::invalid},
      {"1e5x", ".", RealText::invalid},   {" 1", ".", RealText::invalid},     {"1 ", ".", RealText::invalid},
      {"1e1.5", ".", RealText::invalid},  {"4E38", ".", RealText::overflow},  {"-1e39", ".", RealText::overflow},
      {"1e99999999999999999999", ".", RealText::overflow},                     {"1e-99999999999", ".", RealText::ok},
  };
  for (const auto& c : cases) EXPECT_EQ(parseRealText(c.text, c.separator).status, c.status) << c.text;
}

TEST(RealText, AnySeparatorIsTakenOnceAmongTheMantissaDigits) {
  struct Case {
    std::string text;
    std::string_view separator;
    RealText::Status status;
    float value;
  };
  const std::vector<Case> cases = {
      {"1e5", "e", RealText::ok, 1.5f},        {"1e5e2", "e", RealText::ok, 150.0f},
      {"e5", "e", RealText::ok, 0.5f},         {"1e5e", "e", RealText::invalid, 0.0f},
      {"1E-1", "E", RealText::invalid, 0.0f},  {"2-5", "-", RealText::ok, 2.5f},
      {"-2-5", "-", RealText::ok, -2.5f},      {"--5", "-", RealText::ok, -0.5f},
      {"1+5e+1", "+", RealText::ok, 15.0f},    {"12", "2", RealText::ok, 12.0f},
      // a separator of two bytes (U+066B in UTF-8), taken whole or not at all
      {"1\xD9\xAB" "5", "\xD9\xAB", RealText::ok, 1.5f},   {"1\xD9" "5", "\xD9\xAB", RealText::invalid, 0.0f},
      {"\xD9\xAB" "25", "\xD9\xAB", RealText::ok, 0.25f},   {"1.5", "\xD9\xAB", RealText::invalid, 0.0f},
  };
  for (const auto& c : cases) {
    RealText real = parseRealText(c.text, c.separator);
    EXPECT_EQ(real.status, c.status) << c.text;
    if (c.status == RealText::ok) {
      EXPECT_EQ(bitsOf(real.value), bitsOf(c.value)) << c.text;
    }
  }
}

// Texts of every shape the quick way takes and of the shapes next to it:
// mantissas up to and just past 2^24 written with leading and trailing zeros
// and the separator anywhere, exponents -12..12.
std::string generatedText(std::mt19937_64& random, char separator) {
  auto below = [&random](std::uint64_t n) { return random() % n; };
  std::uint64_t mantissa;
  switch (below(4)) {
    case 0: mantissa = (std::uint64_t{1} << 24) - 2000 + below(4000); break;
    case 1: mantissa = below(std::uint64_t{1} << 25); break;
    case 2: mantissa = below(1000); break;
    default: mantissa = below(100000000); break;
  }
  std::string digits = std::string(below(3), '0') + std::to_string(mantissa) + std::string(below(4) == 0 ? below(12) : 0, '0');
  std::string text;
  if (below(3) == 0) text += below(2) ? '-' : '+';
  if (below(4) != 0) digits.insert(below(digits.size() + 1), 1, separator);
  text += digits;
  if (below(2)) {
    text += below(2) ? 'e' : 'E';
    int exponent = static_cast<int>(below(25)) - 12;
    if (exponent >= 0 && below(2)) text += '+';
    text += std::to_string(exponent);
  }
  return text;
}

TEST(RealText, GeneratedTextsGiveTheBitsOfFromChars) {
  std::mt19937_64 random(20261222);
  for (int n = 0; n < 200000; ++n) {
    char separator = n % 2 ? ',' : '.';
    expectSameAsFromChars(generatedText(random, separator), separator);
    if (HasFailure()) break;  // one text to look at, not thousands
  }
}

}  // namespace
}  // namespace mervox

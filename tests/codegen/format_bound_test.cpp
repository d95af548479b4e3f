/*
 * Checks by table how a float bound becomes text. One test takes formatBound from value to final
 * text; the other feeds strings straight to cutFractionDigits and trimTrailingZeros, so the two
 * shortening steps can fail separately from the rounding.
 */
#include "codegen/format_bound.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mervox {
namespace {

struct BoundCase {
  float value;
  const char* text;
};

TEST(FormatBound, RoundsOnceThenShortens) {
  // Shortening drops digits and does not round: 123.456 gives 123.45, where a second rounding
  // would give 123.46.
  const BoundCase cases[] = {
      // the documented table
      {0.0f, "0.0"},
      {100.0f, "100.0"},
      {0.5f, "0.5"},
      {12.345f, "12.34"},
      {-0.004f, "-0.004"},
      {0.0012345f, "0.0012"},
      {static_cast<float>(2 * M_PI), "6.28"},
      {3.4e38f, "3.4E38"},
      {1e10f, "1E10"},
      // negative values
      {-3.4e38f, "-3.4E38"},
      {-12.345f, "-12.34"},
      {-100.0f, "-100.0"},
      {-1.5707964f, "-1.57"},
      {-459.67f, "-459.67"},
      {-0.0f, "0.0"},
      // values that round to zero at 8 decimals lose their sign
      {1e-9f, "0.0"},
      {-1e-9f, "0.0"},
      {4e-9f, "0.0"},
      {6e-9f, "0.00000001"},
      {-6e-9f, "-0.00000001"},
      // 7 significant digits, then exponent form from 10 000 000 up
      {1234567.0f, "1234567.0"},
      {9999999.0f, "9999999.0"},
      {10000000.0f, "1E7"},
      {12345678.0f, "1.23E7"},
      {16777215.0f, "1.67E7"},
      {1e30f, "1E30"},
      {123.456f, "123.45"},
      {0.1f, "0.1"},
      {1.05e7f, "1.05E7"},
      // a tie at the 7th digit goes to the even neighbour
      {1234567.5f, "1234568.0"},
      {1234568.5f, "1234568.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatBound(c.value), c.text) << "value " << c.value;
}

TEST(FormatBound, ShorteningStepsLeaveTheExponentWhole) {
  struct TextCase {
    const char* input;
    const char* cut;
    const char* trimmed;
  };
  // The cut keeps the fraction's leading zeros and up to two digits after them, so -0.00400000
  // becomes -0.0040; the trim then gives -0.004 but leaves one zero in 0.0.
  const TextCase cases[] = {
      {"0.00000000", "0.00000000", "0.0"},
      {"12.34500000", "12.34", "12.34"},
      {"-0.00400000", "-0.0040", "-0.004"},
      {"3.4E38", "3.4E38", "3.4E38"},
      {"1E10", "1E10", "1E10"},
      {"1.234568E7", "1.23E7", "1.23E7"},
      {"1.50E7", "1.50E7", "1.5E7"},
      {"0.00000001", "0.00000001", "0.00000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cutFractionDigits(c.input), c.cut) << c.input;
    // The trim starts from the expected cut, so a wrong cut is not reported twice.
    EXPECT_EQ(trimTrailingZeros(c.cut), c.trimmed) << c.cut;
  }
}

}  // namespace
}  // namespace mervox

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "aspects/format_bound.h"

namespace mervox {
namespace {

struct BoundCase {
  float value;
  const char* text;
};

TEST(FormatBound, RoundsOnceThenShortens) {
  const BoundCase cases[] = {
      // the documented table
      {0.0f, "0.0"},
      {100.0f, "100.0"},
      {0.5f, "0.5"},
      {12.345f, "12.34"},
      {-0.004f, "-0.004"},
      {0.0012345f, "0.0012"},
      {static_cast<float>(2 * std::numbers::pi), "6.28"},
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
    EXPECT_EQ(trimTrailingZeros(c.cut), c.trimmed) << c.cut;
  }
}

// The quick paths (whole numbers, the integer rounding, the cache) against the
// general charconv path, on the edges of the quick paths.
TEST(FormatBound, QuickPathsGiveTheTextOfTheGeneralPath) {
  const float edges[] = {
      // ties at the last kept decimal go to the even neighbour (d decimals, d + 1 fraction bits)
      123456.25f, 123456.75f, -98765.25f, 12345.125f, 12345.375f, 1234.0625f, 1234.1875f, 0.5f, 0.25f, 0.125f,
      // carries into one more digit before the point
      9.9999996f, 99.999996f, 999999.94f, 0.099999994f, 0.0099999998f, 0.99999994f, -9.9999996f,
      // where the decimals stop at 8, and values that round to zero at 8 decimals
      0.01f, 0.0099999f, 0.001f, 0.00012345f, 5e-9f, 5.000001e-9f, 4.9999995e-9f, -5e-9f, 1e-20f, -1e-30f,
      // the bounds of the integer path: 1 and 60 fraction bits, 1 000 000, subnormals
      0.5f, 1.5f, 8388607.5f, 4194303.5f, 999999.5f, 1e6f, 1000000.1f, 0x1p-37f, 0x1.fffffep-37f, 0x1p-38f, 1e-38f,
      1e-45f, -1e-45f, 3.4e38f, std::nextafter(1e6f, 0.0f),
      // the generated tables' own bounds
      303.12f, 33.25f, 6.28f, 0.0012f, -3.4e38f};
  for (float value : edges) EXPECT_EQ(formatBound(value), formatBoundByCharconv(value)) << "value " << value;
  // A run's texts: made once, then taken from those kept.
  BoundTexts run;
  char text[kMaxBoundText];
  for (int pass = 0; pass < 2; ++pass)
    for (float value : edges)
      EXPECT_EQ(std::string(text, run.formatInto(text, value)), formatBoundByCharconv(value)) << pass << " " << value;
}

TEST(FormatBound, QuickPathsOverASweepOfSingles) {
  std::vector<float> values;
  // every 4099th bit pattern of the positive and negative finite singles
  for (std::uint64_t bits = 0; bits < 0xFF000000u; bits += 4099) {
    auto pattern = static_cast<std::uint32_t>(bits);
    if ((pattern & 0x7F800000u) != 0x7F800000u) values.push_back(std::bit_cast<float>(pattern));
  }
  // the neighbours of each power of ten, and of the halfway points between 7-digit values
  for (int exponent = -10; exponent <= 7; ++exponent) {
    const float power = std::pow(10.0f, static_cast<float>(exponent));
    float below = power, above = power;
    for (int step = 0; step < 64; ++step) {
      below = std::nextafter(below, 0.0f);
      above = std::nextafter(above, 1e30f);
      values.insert(values.end(), {below, above, -below, -above});
    }
  }
  for (float value : values) {
    ASSERT_EQ(formatBound(value), formatBoundByCharconv(value)) << "bits " << std::bit_cast<std::uint32_t>(value);
  }
}

}  // namespace
}  // namespace mervox

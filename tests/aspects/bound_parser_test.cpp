// The bound parser and the user's decimal separator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "aspects/bound_parser.h"
#include "platform/locale.h"
#include "support/test_support.h"

namespace mervox {
namespace {

// Checks how the text of a bound becomes a float and where its decimal separator comes from.
// parseBound is given the separator as an argument, so its own tests need no set-up. The fixture
// has locales built, lets tests set the locale variables that decimalSeparatorFromEnvironment
// reads, and puts the variables back afterwards. On Windows the fixture's tests are skipped, and a
// separate test asks for the separator of a locale by name.
std::uint32_t bits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

TEST(ParseBound, KeywordsAndNumbers) {
  // The limits are -3.4E38 and 3.4E38, which differ in the sign bit alone. FLT_MIN here is the
  // negative one, not the smallest positive normal float that C calls by that name.
  EXPECT_EQ(bits(parseBound("MIN", ".")), 0xFF7FC99Eu);
  EXPECT_EQ(bits(parseBound("FLT_MIN", ".")), 0xFF7FC99Eu);
  EXPECT_EQ(bits(parseBound("MAX", ".")), 0x7F7FC99Eu);
  EXPECT_EQ(bits(parseBound("FLT_MAX", ".")), 0x7F7FC99Eu);
  EXPECT_EQ(bits(parseBound("PI*2", ".")), 0x40C90FDBu);
  // Text that is no number, or one too large such as 1e39, gives 0 and raises nothing. Blanks
  // around a number are accepted but a tab is not, and a keyword with a blank before it is no
  // keyword.
  const std::vector<std::pair<std::string, float>> cases = {
      {"", 0.0f},     {"x", 0.0f},    {" 2.5 ", 2.5f}, {" MAX", 0.0f}, {"-1E2", -100.0f},
      {"1e39", 0.0f}, {"1.5x", 0.0f}, {"\t1", 0.0f},   {"+.5", 0.5f},  {"3", 3.0f},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parseBound(text, "."), value) << text;
}

TEST(ParseBound, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(parseBound("1,5", ","), 1.5f);
  EXPECT_EQ(parseBound("1.5", ","), 0.0f);
  EXPECT_EQ(parseBound("1,5", "."), 0.0f);
}

// The separator comes from the environment's locale names, never from the
// process's C locale. A comma locale is built into the build folder.
class DecimalSeparator : public ::testing::Test {
 protected:
  void SetUp() override {
    MERVOX_SKIP_ON_WINDOWS("the separator is the user's setting there, not one of LC_ALL, LC_NUMERIC and LANG");
    // Saved before anything is changed, in the order of the names in TearDown, which puts them
    // back by index.
    saved_ = {get("LC_ALL"), get("LC_NUMERIC"), get("LANG"), get("LOCPATH")};
    // A comma locale, and one whose separator takes two bytes in UTF-8
    // (U+066B, the Arabic decimal separator).
    std::optional<std::string> loc = test::builtLocale("de_DE", "de_DE.UTF-8");
    if (!loc || !test::builtLocale("ps_AF", "ps_AF.UTF-8")) GTEST_SKIP() << "localedef cannot build the locales";
    test::setEnvironment("LOCPATH", loc->c_str());
  }
  void TearDown() override {
    if (saved_.empty()) return;  // skipped before anything was changed
    const char* names[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};
    for (int i = 0; i < 4; ++i) {
      // get() returns an empty text for an unset variable as well, so one that was set but empty
      // ends up unset.
      if (saved_[i].empty())
        test::unsetEnvironment(names[i]);
      else
        test::setEnvironment(names[i], saved_[i].c_str());
    }
  }
  static std::string get(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
  }
  std::vector<std::string> saved_;
};

TEST_F(DecimalSeparator, FirstNonEmptyOfLcAllLcNumericLang) {
  struct Case {
    const char *lcAll, *lcNumeric, *lang;
    std::string separator;
  };
  // An empty variable is passed over, while C decides: in the fourth case LC_ALL=C beats both
  // German settings. An unknown locale gives a point.
  const std::vector<Case> cases = {
      {"", "", "", "."},
      {"", "", "de_DE.UTF-8", ","},
      {"", "de_DE.UTF-8", "C", ","},
      {"C", "de_DE.UTF-8", "de_DE.UTF-8", "."},
      {"de_DE.UTF-8", "C", "C", ","},
      {"POSIX", "", "", "."},
      {"xx_NOWHERE", "", "", "."},
  };
  for (const auto& c : cases) {
    test::setEnvironment("LC_ALL", c.lcAll);
    test::setEnvironment("LC_NUMERIC", c.lcNumeric);
    test::setEnvironment("LANG", c.lang);
    EXPECT_EQ(platform::decimalSeparatorFromEnvironment(), c.separator) << c.lcAll << "|" << c.lcNumeric << "|" << c.lang;
  }
}

TEST_F(DecimalSeparator, ASeparatorOfSeveralBytesIsTakenWhole) {
  const std::string arabic = "\xD9\xAB";
  test::setEnvironment("LC_ALL", "ps_AF.UTF-8");
  const std::string separator = platform::decimalSeparatorFromEnvironment();
  EXPECT_EQ(separator, arabic);
  // Half of the separator, or two in a row, makes the text no number. The literal with the lone
  // byte is split because the 5 would otherwise be read as part of the hex escape.
  const std::vector<std::pair<std::string, float>> cases = {
      {"1" + arabic + "5", 1.5f},
      {"-0" + arabic + "25", -0.25f},
      {" 2" + arabic + "5 ", 2.5f},
      {"1.5", 0.0f},
      {"1\xD9"
       "5",
       0.0f},
      {"1" + arabic + arabic + "5", 0.0f},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parseBound(text, separator), value) << text;
}

TEST_F(DecimalSeparator, TheProcessLocaleDoesNotMatter) {
  test::setEnvironment("LC_ALL", "");
  test::setEnvironment("LC_NUMERIC", "");
  test::setEnvironment("LANG", "C");
  const char* before = std::setlocale(LC_ALL, nullptr);
  // A copy, because a later setlocale call may overwrite the text that before points to.
  std::string saved = before ? before : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "cannot switch the C locale";
  EXPECT_EQ(platform::decimalSeparatorFromEnvironment(), ".");
  EXPECT_EQ(parseBound("2.5", "."), 2.5f);
  // The C locale belongs to the whole process, so tests run later would inherit the comma.
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace mervox

#ifdef _WIN32
namespace mervox {
namespace {

// Windows names its locales de-DE; a POSIX name (de_DE.UTF-8) names the same.
TEST(DecimalSeparatorOnWindows, WindowsAndPosixNamesOfALocale) {
  for (const char* name : {"de-DE", "de_DE.UTF-8", "fr-FR"}) EXPECT_EQ(platform::decimalSeparatorOfLocale(name), ",") << name;
  // An empty or unknown name gives a point, as it does in the environment variables.
  for (const char* name : {"en-US", "C", "POSIX", "", "xx-NOWHERE"})
    EXPECT_EQ(platform::decimalSeparatorOfLocale(name), ".") << name;
}

}  // namespace
}  // namespace mervox
#endif

// The field reader, the Boolean reader and the text routines.
#include <gtest/gtest.h>

#include "textio/error.h"
#include "textio/tab_fields.h"
#include "textio/text_routines.h"

namespace mervox {
namespace {

// Asking for more fields than the text holds is allowed: each one past the end comes back empty.
std::vector<std::string> fields(const std::string& bytes, int count) {
  TextReader f("t.tab", bytes);
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) result.push_back(readTabField(f));
  return result;
}

TEST(ReadTabField, Fields) {
  using V = std::vector<std::string>;
  EXPECT_EQ(fields("abc\tdef\r\nnext", 3), (V{"abc", "def", "next"}));
  // Quotes are dropped wherever they stand in a field, not only at its ends.
  EXPECT_EQ(fields("a\"\"b\t\"\"\t\"q\"", 3), (V{"ab", "", "q"}));
  EXPECT_EQ(fields("a\nb\r\n", 2), (V{"a", "b"}));          // a lone LF ends a field
  EXPECT_EQ(fields("\t\t x \r\n", 3), (V{"", "", " x "}));  // empty fields, blanks kept
  // The byte 1A ends the text, so nothing after it is read. The literal is split because c and d
  // would otherwise count as further hex digits.
  EXPECT_EQ(fields("ab\x1a"
                   "cd\tef",
                   3),
            (V{"ab", "", ""}));
  EXPECT_EQ(fields("last\r", 2), (V{"last", ""}));  // CR as the last byte
  EXPECT_EQ(fields("last\r\x1a"
                   "x",
                   1),
            (V{"last"}));
  // A field keeps 255 characters; the other 45 are skipped, not handed out as the next field.
  EXPECT_EQ(fields(std::string(300, 'z') + "\tnext", 2), (V{std::string(255, 'z'), "next"}));
}

// The scan for a field's end, sixteen characters at a time where it can, and
// its plain twin: each stop character at every place of the first blocks, in
// texts that end within, at and beyond a block; and texts without one.
TEST(FieldStop, BothScansFindTheFirstStopWherever) {
  for (char stop : {'\t', '\n', '\r', '"'}) {
    for (std::size_t at = 0; at < 40; ++at) {
      for (std::size_t size : {at + 1, at + 2, at + 16, std::size_t{48}}) {
        std::string text(size, 'x');
        text[at] = stop;
        if (at + 1 < size) text[at + 1] = '\t';  // only the first stop counts
        EXPECT_EQ(fieldStop(text), at) << int(stop) << " at " << at << " of " << size;
        EXPECT_EQ(fieldStopByCharacter(text), at) << int(stop) << " at " << at << " of " << size;
      }
    }
  }
  for (std::size_t size = 0; size < 40; ++size) {
    const std::string text(size, '\x8d');  // a high byte: no stop however it is compared
    EXPECT_EQ(fieldStop(text), size);
    EXPECT_EQ(fieldStopByCharacter(text), size);
  }
}

TEST(ReadTabField, CrNotFollowedByLfIsAProblemAtTheCrsLine) {
  TextReader f("t.tab", "a\r\nb\rx\tc");
  readTabField(f);
  try {
    readTabField(f);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "Problem in file input");
    EXPECT_EQ(e.file(), "t.tab");
    EXPECT_EQ(e.line(), 2);
  }
  EXPECT_EQ(readTabField(f), "");  // the x was consumed by the check
}

TEST(ReadBooleanField, OnlyTrueAndFalseInCapitals) {
  TextReader f("t.tab", "TRUE\tFALSE\r\n");
  bool value = false;
  readBooleanField(f, value, "n");
  EXPECT_TRUE(value);
  readBooleanField(f, value, "n");
  EXPECT_FALSE(value);
  for (std::string text : {"True", "true", "1", ""}) {
    TextReader g("t.tab", "\r\n" + text + "\t");
    g.skipLine();
    try {
      readBooleanField(g, value, "it''s");
      FAIL() << text;
    } catch (const Error& e) {
      EXPECT_EQ(e.message(), "Improper file format for boolean in it''s; got: " + text);
      EXPECT_EQ(e.line(), 2);
    }
  }
}

TEST(TextRoutines, TrimQuoteAndDouble) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("   "), "");
  // Only spaces count as blanks; a tab stays and shields what follows it.
  EXPECT_EQ(trimBlanks("\ta "), "\ta");
  EXPECT_EQ(trimLeadingBlanks("  a "), "a ");
  EXPECT_EQ(trimTrailingBlanks("  a "), "  a");
  EXPECT_EQ(stripQuotes("\"\"\"a\"\"\""), "a");
  EXPECT_EQ(stripQuotes("\"a\"b\""), "a\"b");
  EXPECT_EQ(stripQuotes("\"\"\""), "");
  EXPECT_EQ(doubleApostrophes("it's"), "it''s");
  // 200 apostrophes double to 400 and are cut at 255, in the middle of a pair.
  EXPECT_EQ(doubleApostrophes(std::string(200, '\'')), std::string(255, '\''));
}

}  // namespace
}  // namespace mervox

// The reading rules of the text-file layer: line ends, Ctrl-Z, the 255-character
// line, the numeric reads and the line numbers that errors carry.
#include <gtest/gtest.h>

#include "support/test_support.h"
#include "textio/error.h"
#include "textio/file_layer.h"
#include "textio/text_reader.h"

namespace mervox {
namespace {

TextReader reader(const std::string& bytes) { return TextReader("in.tab", bytes); }

TEST(TextReader, LinesEndAtCrAndTheLfAfterItBelongsToTheLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"cr lf", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"bare cr", "ab\rcd", {"ab", "cd"}},
      {"lone lf inside a cr file stays in the line", "a\nb\r\nc", {"a\nb", "c"}},
      {"two lf after a cr: the second starts a line", "a\r\n\nb\r\n", {"a", "\nb"}},
      {"lf-only file", "ab\ncd\n", {"ab", "cd"}},
      {"lf-only file, one lf per line end", "a\n\nb", {"a", "", "b"}},
      {"ctrl-z ends the text", "ab\r\ncd\x1a" "ef\r\n", {"ab", "cd"}},
      {"a cr after ctrl-z does not count", "a\nb\x1a\r", {"a", "b"}},
      {"last line without line end", "ab\r\ncd", {"ab", "cd"}},
      {"a long line: its first 255 characters", std::string(300, 'x') + "\r\nnext", {std::string(255, 'x'), "next"}},
      {"a long line of an lf-only file", std::string(256, 'y') + "\n\nz", {std::string(255, 'y'), "", "z"}},
      {"a long last line", "a\r" + std::string(400, 'w'), {"a", std::string(255, 'w')}},
  };
  for (const auto& c : cases) {
    TextReader f = reader(c.bytes);
    std::vector<std::string> lines;
    while (!f.eof()) lines.emplace_back(f.readWholeLine());
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

TEST(TextReader, ReadsAtMost255CharactersOfALine) {
  TextReader f = reader(std::string(300, 'x') + "\r\nnext\r\n");
  EXPECT_EQ(f.readLine(), std::string(255, 'x'));
  EXPECT_EQ(f.readChar(), 'x');  // the rest of the long line stays until the skip
  f.skipLine();
  EXPECT_EQ(f.readWholeLine(), "next");
  EXPECT_TRUE(f.eof());
}

TEST(TextReader, SkipLineStopsInFrontOfCtrlZAndDoesNothingAtTheEnd) {
  TextReader f = reader("abc\x1a\r\nrest");
  f.skipLine();
  EXPECT_TRUE(f.eof());
  EXPECT_EQ(f.readChar(), '\x1a');  // nothing is consumed at the end
  f.skipLine();
  EXPECT_TRUE(f.eof());
}

// A large text is searched for its Ctrl-Z in pieces: the first one ends the
// text wherever it stands, also when a later piece holds another.
TEST(TextReader, TheFirstCtrlZOfALargeTextEndsIt) {
  const std::size_t size = std::size_t{3} << 20;
  const std::size_t none = std::string::npos;
  struct Case {
    std::size_t first, second;  // where the Ctrl-Zs stand, if anywhere
  };
  for (const Case& c : {Case{none, none}, Case{0, size - 1}, Case{262143, 2000000}, Case{2000000, size - 1},
                        Case{size - 1, none}}) {
    std::string bytes(size, 'a');
    for (std::size_t at : {c.first, c.second})
      if (at != none) bytes[at] = '\x1a';
    TextReader f = reader(bytes);
    EXPECT_EQ(f.rest().size(), c.first == none ? size : c.first) << c.first;
  }
}

// The readers that take many characters at once load past the end of a
// line, and the number scans need a blank after the text: every text is
// followed by kTextRoom nulls, however its file was read.
TEST(TextReader, TheTextIsFollowedByItsRoomOfNulls) {
  test::TempDir dir;
  DiskFileLayer disk;
  for (std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{4095}, std::size_t{4096}, std::size_t{65536},
                           std::size_t{65536 * 2 - 30}, std::size_t{65536 * 2}}) {
    const std::string bytes(size, 'x');
    const std::string path = dir.write("t" + std::to_string(size) + ".tab", bytes);
    for (int way = 0; way < 2; ++way) {
      TextReader f = way == 0 ? TextReader("in.tab", bytes) : TextReader::open(disk, path);
      const std::string_view text = f.rest();
      ASSERT_EQ(text.size(), size);
      const std::string room(text.data() + text.size(), kTextRoom);
      EXPECT_EQ(room, std::string(kTextRoom, '\0')) << size << (way == 0 ? " in memory" : " on disk");
    }
  }
}

TEST(TextReader, IntegerReads) {
  struct Case {
    std::string text;
    std::int16_t value;
  };
  const std::vector<Case> cases = {
      {"-12", -12},        {"$1F", 31},        {"$1f", 31},       {"-$10", -16},      {"+7", 7},
      {"32767", 32767},    {"32768", -32768},  {"65537", 1},      {"-32769", 32767},  {"$FFFF", -1},
      {"2147483647", -1},  {"-2147483648", 0}, {"-$80000000", 0}, {"  \t\r\n 5", 5},  {"", 0},
      {"12 cm", 12},
      // the quick way for a sign and up to nine digits, and the general way past it
      {"-1", -1},          {"-0", 0},          {"+0", 0},         {"-150", -150},     {"-32768", -32768},
      {"-65536", 0},       {"-65535", 1},      {"-40000", 25536}, {"-999999999", 13825},
      {"-1234567890", -722}, {"+999999999", -13825}, {"-1\t", -1}, {"\r\n-7\r\n", -7},
  };
  for (const auto& c : cases) {
    TextReader f = reader(c.text);
    EXPECT_EQ(f.readInteger(), c.value) << c.text;
  }
}

TEST(TextReader, InvalidIntegerTextsRaiseInvalidNumericInput) {
  for (std::string text : {"12abc", "0x10", "+", "$", "-", "2147483648", "$80000000", "1.5", "$G", "--1", "+-1", "-1x",
                           "- 1", "-2147483649"}) {
    TextReader f = reader(text);
    try {
      f.readInteger();
      ADD_FAILURE() << text << " was read as a number";
    } catch (const Error& e) {
      EXPECT_EQ(e.message(), "Invalid numeric input") << text;
    }
  }
}

TEST(TextReader, RealReads) {
  struct Case {
    std::string text;
    float value;
  };
  const std::vector<Case> cases = {
      {"1.5", 1.5f},     {"-2", -2.0f},    {"5.", 5.0f},       {".5", 0.5f},     {"1E3", 1000.0f},
      {"1e-2", 0.01f},   {"+2.5E+1", 25.0f}, {"0.1", 0.1f},    {"1e-50", 0.0f},  {"1e-45", 1e-45f},
      {"3.4E38", 3.4E38f},
  };
  for (const auto& c : cases) {
    TextReader f = reader(c.text);
    EXPECT_EQ(f.readReal(), c.value) << c.text;
  }
  for (std::string text : {"1,5", ".", "1E", "e5", "1E+", "4E38", "MAX", "1.2.3"}) {
    TextReader f = reader(text);
    EXPECT_THROW(f.readReal(), Error) << text;
  }
}

TEST(TextReader, ANumberStopsInFrontOfTheBlankThatEndsIt) {
  TextReader f = reader("12 abc\tnext");
  EXPECT_EQ(f.readInteger(), 12);
  EXPECT_EQ(f.readChar(), ' ');
  TextReader g = reader("-3\t+4\r\n-5");
  EXPECT_EQ(g.readInteger(), -3);
  EXPECT_EQ(g.readChar(), '\t');
  EXPECT_EQ(g.readInteger(), 4);
  EXPECT_EQ(g.readChar(), '\r');
  EXPECT_EQ(g.readInteger(), -5);
  EXPECT_TRUE(g.eof());
}

TEST(TextReader, LongNumbersAreCutAndTheRestStaysForTheNextRead) {
  TextReader f = reader(std::string(33, '1'));
  EXPECT_THROW(f.readInteger(), Error);  // 32 ones do not fit 32 bits
  EXPECT_EQ(f.readInteger(), 1);         // the 33rd is the next number
  TextReader g = reader("0." + std::string(70, '0'));
  EXPECT_EQ(g.readReal(), 0.0f);
  EXPECT_EQ(g.readReal(), 0.0f);
  EXPECT_TRUE(g.eof());
}

TEST(TextReader, ErrorsCarryTheFileAndTheLineWhereTheNumberStarts) {
  TextReader f = reader("1\r\n2\r\n\r\n  x");
  f.readInteger();
  f.readInteger();
  try {
    f.readInteger();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.file(), "in.tab");
    EXPECT_EQ(e.line(), 4);
  }
}

}  // namespace
}  // namespace mervox

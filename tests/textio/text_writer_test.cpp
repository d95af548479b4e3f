// How the buffered writer hands its text to the file: the same pieces
// whichever way the text was cut into writes, and integers in decimal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "textio/file_layer.h"
#include "textio/formatted_text.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

// Keeps every piece that the writer sends, in order.
class PieceSink : public ByteSink {
 public:
  explicit PieceSink(std::vector<std::string>& pieces) : pieces_(pieces) {}
  void write(const char* data, std::size_t size) override { pieces_.emplace_back(data, size); }
  void close() override {}

 private:
  std::vector<std::string>& pieces_;
};

std::vector<std::string> piecesOf(std::size_t bufferSize, const std::function<void(TextWriter&)>& writes) {
  std::vector<std::string> pieces;
  TextWriter writer("out.txt", std::make_unique<PieceSink>(pieces), bufferSize);
  writes(writer);
  writer.close();
  return pieces;
}

std::string joined(const std::vector<std::string>& pieces) {
  std::string all;
  for (const auto& piece : pieces) all += piece;
  return all;
}

TEST(TextWriterPieces, TheFileGetsFullBuffersWhateverTheWrites) {
  // The same text through each kind of write, against one character at a time.
  // Empty views with no characters behind them (a groups row whose
  // identifier is only double quotes gives one) write nothing, or only the
  // line end.
  const std::function<void(TextWriter&)> kinds = [](TextWriter& w) {
    w.write(std::string_view());
    w.writeLine(std::string_view());
    w.writeLine("unit ugen_g1;");
    w.writeInteger(-32768);
    w.write(',');
    w.writeInteger(7);
    w.writeInteger(42);
    w.writeFormatted<32>([](FormattedText& text) { text.put("  aspect.addUnitsAndBounds("); });
    w.writeLine();
    w.write(std::string(40, 'x'));
    w.write(std::string_view());
  };
  for (std::size_t bufferSize : {1u, 5u, 8u, 13u, 64u, 1000u}) {
    const std::vector<std::string> pieces = piecesOf(bufferSize, kinds);
    const std::string text = joined(pieces);
    const std::vector<std::string> oneByOne = piecesOf(bufferSize, [&](TextWriter& w) {
      for (char c : text) w.write(std::string_view(&c, 1));
    });
    EXPECT_EQ(pieces, oneByOne) << "buffer of " << bufferSize;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) EXPECT_EQ(pieces[i].size(), bufferSize);
  }
  EXPECT_EQ(joined(piecesOf(64, kinds)),
            "\r\nunit ugen_g1;\r\n-32768,742  aspect.addUnitsAndBounds(\r\n" + std::string(40, 'x'));
}

TEST(TextWriterPieces, IntegersAsDecimalText) {
  const std::int64_t values[] = {0,     1,      9,       10,     11,    99,   100,  101,
                                 5000,  21367,  32767,   -1,     -9,    -10,  -99,  -100,
                                 -32768, std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min()};
  for (std::int64_t value : values) {
    const std::string text = joined(piecesOf(64, [value](TextWriter& w) { w.writeInteger(value); }));
    EXPECT_EQ(text, std::to_string(value));
  }
}

TEST(TextWriterPieces, NothingAfterClosing) {
  std::vector<std::string> pieces;
  TextWriter writer("out.txt", std::make_unique<PieceSink>(pieces), 8);
  writer.write("abc");
  writer.close();
  writer.write("def");
  writer.writeInteger(12345);
  writer.writeLine("ghi");
  writer.close();
  EXPECT_EQ(pieces, std::vector<std::string>{"abc"});
}

// A formatted text's room is checked at every put: a piece that would reach
// beyond it raises an error, and neither it nor anything after the room is
// written.
TEST(FormattedTextRoom, APieceBeyondTheRoomIsRefused) {
  struct Case {
    const char* what;
    std::function<void(FormattedText&)> put;
    bool refused;
    std::string text;  // what the room of 4 holds after "ab" and the puts
  };
  const Case cases[] = {
      {"text that fills the room", [](FormattedText& t) { t.put("xy"); }, false, "abxy"},
      {"text beyond it", [](FormattedText& t) { t.put("xyz"); }, true, "ab"},
      {"characters up to the room", [](FormattedText& t) { t.put('x').put('y'); }, false, "abxy"},
      {"a character beyond it", [](FormattedText& t) { t.put('x').put('y').put('z'); }, true, "abxy"},
      {"a text cut at the room's end", [](FormattedText& t) { t.putCut("xyz"); }, false, "abxy"},
      {"a character cut to nothing", [](FormattedText& t) { t.put("xy").putCut("z"); }, false, "abxy"},
      {"two digits", [](FormattedText& t) { t.putInteger(99); }, false, "ab99"},
      {"a negative number", [](FormattedText& t) { t.putInteger(-7); }, false, "ab-7"},
      {"three digits", [](FormattedText& t) { t.putInteger(100); }, true, "ab"},
      {"a long negative number", [](FormattedText& t) { t.putInteger(-10); }, true, "ab"},
      {"what a routine makes in room it asks for",
       [](FormattedText& t) { t.putMade(2, [](char* at) { return std::copy_n("xy", 2, at); }); }, false, "abxy"},
      {"a routine asking for more room than is left",
       [](FormattedText& t) { t.putMade(3, [](char* at) { return std::copy_n("xyz", 3, at); }); }, true, "ab"},
  };
  for (const Case& c : cases) {
    char room[8];
    std::fill(std::begin(room), std::end(room), '#');
    FormattedText text(room, 4);
    text.put("ab");
    EXPECT_EQ(test::errorOf([&] { c.put(text); }), c.refused ? "Formatted text beyond its 4 characters @" : "no error")
        << c.what;
    EXPECT_EQ(text.text(), c.text) << c.what;
    EXPECT_EQ(std::string(room + 4, 4), "####") << c.what;
  }
}

// The same through the writer, straight in its buffer or through the scratch
// array: the error names the file, and the file keeps what came before.
TEST(FormattedTextRoom, TheWriterRefusesAFormatterBeyondItsBound) {
  for (std::size_t bufferSize : {4u, 64u}) {
    std::vector<std::string> pieces;
    TextWriter writer("out.txt", std::make_unique<PieceSink>(pieces), bufferSize);
    writer.write("ab");
    writer.writeFormatted<8>([](FormattedText& text) { text.put("12345678"); });
    EXPECT_EQ(test::errorOf([&] { writer.writeFormatted<8>([](FormattedText& text) { text.put("123456789"); }); }),
              "Formatted text beyond its 8 characters @out.txt")
        << "buffer of " << bufferSize;
    writer.write("cd");
    writer.close();
    EXPECT_EQ(joined(pieces), "ab12345678cd") << "buffer of " << bufferSize;
  }
}

}  // namespace
}  // namespace mervox

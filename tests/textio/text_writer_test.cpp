// How the buffered writer hands its text to the file: the same pieces
// whichever way the text was cut into writes, and integers in decimal.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "textio/file_layer.h"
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
    w.writeFormatted<32>([](char* out) {
      for (char c : std::string_view("  aspect.addUnitsAndBounds(")) *out++ = c;
      return out;
    });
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

}  // namespace
}  // namespace mervox

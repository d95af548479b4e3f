// Findings at file positions, given with their lines and in order.
#include <gtest/gtest.h>

#include "textio/diagnostics.h"
#include "textio/line_index.h"

namespace mervox {
namespace {

TEST(LineIndex, CountsLinesAsTheReaderDoes) {
  // CR LF, a lone CR and a lone LF each end one line.
  const TextReader f("t.tab", "a\r\nb\rc\nd");
  const LineIndex lines(*f.text());
  for (std::size_t pos = 0; pos <= 8; ++pos) EXPECT_EQ(lines.lineAt(pos), f.lineAt(pos)) << pos;
}

TEST(DiagnosticList, ByFileInTheOrderFirstNamedThenByLine) {
  const TextReader a("a.tab", "1\r\n2\r\n3\r\n");
  const TextReader b("b.pas", "x\ny\n");
  DiagnosticList list;
  list.add(a.text(), 6, "third");
  list.add(b.text(), 2, "b second");
  list.add(a.text(), 0, "first");
  list.add(a.text(), 7, "third again");
  std::vector<std::string> texts;
  for (const Diagnostic& d : list.sorted()) texts.push_back(placed(d));
  EXPECT_EQ(texts, (std::vector<std::string>{"a.tab:1: first", "a.tab:3: third", "a.tab:3: third again",
                                             "b.pas:2: b second"}));
}

}  // namespace
}  // namespace mervox

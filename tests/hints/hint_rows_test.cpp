// The hints rows as the three jobs keep them: texts read as readTabField
// reads them, wherever they are kept; the index against the plain scans of
// the list; the cut lines against cut255 of the joined text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hints/cut_text.h"
#include "hints/hint.h"
#include "textio/error.h"
#include "textio/memory_file_layer.h"
#include "textio/tab_fields.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

// Rows of three fields whose texts hold quotes in every way, more of them
// than one block of copies holds.
TEST(HintRows, TextsAreThoseOfTheFieldReaderWhereverTheyAreKept) {
  std::string bytes = "FieldID\tname\thint\r\n";
  for (int i = 0; i < 1200; ++i) {
    std::string n = std::to_string(i);
    bytes += "k" + n + "\t\"Value " + n + "\"\t" + std::string(i % 300, i % 2 ? 'h' : '"') + "x\"y" + n + "\r\n";
    bytes += "\"\"\t\t" + std::string(260, 'z') + "\r\n";
  }
  TextReader rowsFile("hints.tab", bytes);
  HintList list;
  readAspectHintRows(rowsFile, list);

  TextReader plainFile("hints.tab", bytes);
  plainFile.skipLine();
  ASSERT_EQ(list.size(), 2400u);
  for (const THint& row : list) {
    EXPECT_EQ(row.form, "");
    EXPECT_EQ(row.name, readTabField(plainFile));
    EXPECT_EQ(row.shortHint, readTabField(plainFile));
    EXPECT_EQ(row.longHint, readTabField(plainFile));
  }
  EXPECT_TRUE(plainFile.eof());
}

// The row a scan of the whole list in order settles on.
const THint* plainFind(const HintList& list, std::string_view form, std::string_view name, HintIndex::Keep keep) {
  const THint* found = nullptr;
  for (const THint& row : list) {
    if (row.form != form || row.name != name) continue;
    found = &row;
    if (keep == HintIndex::firstRow) break;
  }
  return found;
}

TEST(HintIndex, FindsTheRowOfThePlainScanInAnyOrderOfLookups) {
  // Pairs that repeat, one right after the other and far apart, and forms that
  // differ where the names agree (and the other way round).
  const std::string bytes =
      "a\tTButton\tok\t1\t\r\n"
      "a\tTButton\tok\t2\t\r\n"
      "b\tTButton\tok\t3\t\r\n"
      "a\tTButton\tcancel\t4\t\r\n"
      "\tTButton\tok\t5\t\r\n"
      "a\tTButton\tok\t6\t\r\n"
      "b\tTButton\thelp\t7\t\r\n"
      "b\tTButton\tok\t8\t\r\n";
  TextReader f("controls.tab", bytes);
  HintList list;
  readComponentHintRows(f, list);
  ASSERT_EQ(list.size(), 8u);

  struct Lookup {
    const char* form;
    const char* name;
  };
  const std::vector<std::vector<Lookup>> sequences = {
      {{"a", "ok"}, {"a", "ok"}, {"b", "ok"}, {"a", "cancel"}, {"", "ok"}, {"a", "ok"}, {"b", "help"}, {"b", "ok"}},
      {{"b", "ok"}, {"b", "help"}, {"a", "ok"}, {"", "ok"}, {"a", "cancel"}, {"b", "ok"}, {"a", "ok"}, {"a", "ok"}},
      {{"a", "ok"}, {"c", "ok"}, {"a", "cancel"}, {"a", "help"}, {"", ""}, {"b", "help"}, {"b", "help"}},
      {{"", "ok"}, {"a", "ok"}, {"b", "help"}, {"b", "ok"}, {"a", "ok"}, {"a", "cancel"}},
  };
  for (HintIndex::Keep keep : {HintIndex::firstRow, HintIndex::lastRow}) {
    for (const auto& sequence : sequences) {
      const HintIndex index(list, keep);
      for (const Lookup& lookup : sequence) {
        SCOPED_TRACE(std::string(keep == HintIndex::firstRow ? "first " : "last ") + lookup.form + "/" + lookup.name);
        EXPECT_EQ(index.find(lookup.form, lookup.name), plainFind(list, lookup.form, lookup.name, keep));
      }
    }
  }
}

TEST(HintIndex, EmptyList) {
  HintList list;
  const HintIndex index(list, HintIndex::lastRow);
  EXPECT_EQ(index.find("", ""), nullptr);
  EXPECT_EQ(index.find("a", "b"), nullptr);
}

TEST(CutLine, IsCut255OfTheJoinedHeadThenTheTail) {
  struct Case {
    std::vector<std::string> head;
    std::string tail;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{"a", "\t", "b"}, "tail"},
      {{std::string(254, 'a'), "\t"}, "tail"},             // the cut right after the last piece
      {{std::string(254, 'a'), "\t", "b"}, "tail"},        // a piece after the cut is dropped
      {{std::string(250, 'a'), "\t", "bcdefgh", "\t"}, ""},  // the cut inside a piece
      {{std::string(255, 'a'), std::string(255, 'b')}, std::string(255, 't')},
      {{"x"}, std::string(300, 't')},  // a tail longer than a field is written whole too
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& piece : c.head) joined += piece;
    std::string written;
    {
      TextWriter out("out.tab", std::make_unique<StringSink>(written), 64);  // a small buffer flushes mid-line
      // Empty pieces fill the head up to four; they add nothing to the text.
      std::vector<std::string_view> views(c.head.begin(), c.head.end());
      views.resize(4);
      writeCutLine(out, {views[0], views[1], views[2], views[3]}, c.tail);
      out.close();
    }
    EXPECT_EQ(written, cut255(joined) + c.tail + "\r\n") << joined.size() << " + " << c.tail.size();
  }
}

}  // namespace
}  // namespace mervox

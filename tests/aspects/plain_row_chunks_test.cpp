// A large table read in chunks on several threads gives the records, errors
// and line numbers of one reading row after row with the general reader.
#include <gtest/gtest.h>

#include <optional>

#include "aspects/aspects_loader.h"
#include "aspects/plain_row_chunks.h"
#include "textio/error.h"

namespace mervox {
namespace {

// Rows of every kind, with rows that are not plain scattered through them:
// quotes inside a name, a row whose columns run over two lines, a row ended
// by a tab after its last unit set, a key followed by more columns.
std::string table(std::size_t rows, const std::string& lineEnd, std::optional<std::size_t> badBoolean = {}) {
  std::string text;
  for (std::size_t n = 0; n < rows; ++n) {
    std::string id = "kSoilPatchValue" + std::to_string(n);
    std::string name = n % 97 == 5 ? "\"a\"\"b\"" : "\"Value " + std::to_string(n) + " of the patch's state\"";
    std::string flag = badBoolean && n == *badBoolean ? "Yes" : (n % 2 ? "TRUE" : "FALSE");
    text += id + "\t" + name + "\t1\t" + std::to_string(n % 7) + "\t10\t11\t-1\t0\t" + (n % 3 ? "MIN" : "0.5") +
            "\tMAX\t" + std::to_string(n % 90) + ".25\tPI*2\t3\t-1\t" + flag + "\tFALSE\tsoil.v" + std::to_string(n) +
            "\t2\t";
    std::string set = "7\t21\t22\t-1\t0\t0.0\t" + std::to_string(n % 1000) + ".125\t1E3\t0.0012345\t4";
    switch (n % 11) {
      case 3: text += set + "\t" + set + "\t" + set + "\t"; break;  // the next row starts after the tab
      case 4: text += "0\t\t\tnotes" + lineEnd; break;
      case 6: text += set + lineEnd + "0" + lineEnd; break;  // not plain: the key is on the next line
      case 8: text += set + "\t0" + lineEnd; break;
      default: text += "0" + lineEnd;
    }
  }
  return text;
}

struct Reading {
  std::vector<HbAspect> records;
  std::string error;
  int line = 0;
};

Reading chunked(const std::string& text) {
  Reading r;
  TextReader f("aspects.tab", text);
  AspectList list;
  try {
    readAspectRows(f, list);
  } catch (const Error& e) {
    r.error = e.message();
    r.line = e.line();
  }
  for (const AspectRef& a : list) r.records.push_back(*a);
  return r;
}

Reading rowAfterRow(const std::string& text) {
  Reading r;
  TextReader f("aspects.tab", text);
  std::int32_t id = kFirstFieldID;
  try {
    while (!f.eof()) {
      HbAspect a;
      std::size_t start = f.position();
      readAspectRow(a, f, id++);
      if (r.records.size() == kListCapacity) throw Error(kListIndexOutOfBounds).at(f.path(), f.lineAt(start));
      r.records.push_back(a);
    }
  } catch (const Error& e) {
    r.error = e.message();
    r.line = e.line();
  }
  return r;
}

void expectSameReading(const Reading& a, const Reading& b, const std::string& what) {
  EXPECT_EQ(a.error, b.error) << what;
  EXPECT_EQ(a.line, b.line) << what;
  ASSERT_EQ(a.records.size(), b.records.size()) << what;
  for (std::size_t i = 0; i < a.records.size(); ++i)
    ASSERT_TRUE(sameRecord(a.records[i], b.records[i])) << what << ": record " << i;
}

TEST(PlainRowChunks, ChunkedReadingEqualsReadingRowAfterRow) {
  struct Case {
    std::string name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"CR LF", table(6000, "\r\n")},
      {"LF", table(6000, "\n")},
      {"a bad Boolean late in the table", table(6000, "\r\n", 5301)},
      {"more rows than the list holds", table(16400, "\r\n")},
  };
  for (const Case& c : cases) {
    ASSERT_GT(plainChunkCount(c.text.size()), 1u) << "the table is too small to be read in chunks";
    expectSameReading(chunked(c.text), rowAfterRow(c.text), c.name);
  }
}

TEST(PlainRowChunks, ChunksStartAtLineStartsAndCoverTheText) {
  const std::string text = table(3000, "\r\n");
  std::vector<PlainChunk> chunks = readPlainChunks(text, false, '.', 5);
  ASSERT_EQ(chunks.size(), 5u);
  EXPECT_EQ(chunks[0].start, 0u);
  for (std::size_t i = 1; i < chunks.size(); ++i) {
    EXPECT_GT(chunks[i].start, chunks[i - 1].start);
    EXPECT_EQ(text.substr(chunks[i].start - 2, 2), "\r\n");
    EXPECT_LE(chunks[i - 1].stop, chunks[i].start);
  }
}

}  // namespace
}  // namespace mervox

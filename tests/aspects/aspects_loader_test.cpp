// Loading aspects.tab into the session's aspect list.
#include <gtest/gtest.h>

#include "app/aspects_file.h"
#include "aspects/aspect_row.h"
#include "aspects/aspects_loader.h"
#include "support/test_support.h"
#include "textio/error.h"

namespace mervox {
namespace {

using test::TestFolder;
using test::TestSession;

// Loads whole files through a test session and checks the records, status texts and errors that
// come of it. Tests build a file from kHeader and row() and hand it to Loaded, which writes it and
// sets it as the file chooser's answer; load() then reads it. A row that fails raises an Error
// with file and line, and the rows before it stay in the list, while a cancelled choice or a file
// that cannot be opened leaves the list as it was. The last test calls storeAspectName without a
// file.
const std::string kHeader = "id\tname\tft\tit\tu1\tu2\tu3\tu4\tb1\tb2\tb3\tb4\tc\tx\tf1\tf2\taccess\ttt\tkey1";

// Columns 1 to 18 of a row, then what follows them.
std::string row(const std::string& id, const std::string& name, const std::string& rest = "0") {
  // With the default rest the key of set 1 is 0, so the row has set 0 alone; any other rest starts
  // with that key.
  return id + "\t" + name + "\t1\t2\t3\t4\t5\t-6\t0\tMAX\tPI*2\t1.5\t7\t8\tTRUE\tFALSE\tsoil.x\t1\t" + rest;
}

// The folder is declared before the session because the session is built from it; members are
// destroyed in reverse order, so the folder also outlives it.
struct Loaded {
  TestFolder dir;
  TestSession t{dir};
  std::string path;
  explicit Loaded(const std::string& bytes) {
    path = dir.write("aspects.tab", bytes);
    t.chooser.answer(path);
  }
  bool load() { return loadAspectsFromTabFile(t.session, t.lists.aspectList, {}); }
  const HbAspect& at(std::size_t i) { return t.lists.aspectList[i]; }
};

TEST(AspectsLoader, ReadsEveryColumnOfARow) {
  Loaded l(test::crlf({kHeader, row("kSoilPatchWater", "\"it's\"")}));
  ASSERT_TRUE(l.load());
  ASSERT_EQ(l.t.lists.aspectList.size(), 1u);
  const HbAspect& a = l.at(0);
  EXPECT_EQ(a.fieldIDName, "kSoilPatchWater");
  EXPECT_EQ(a.fieldID, 5000);
  // The outer quotes are dropped and the apostrophe inside is doubled.
  EXPECT_EQ(a.aspectName, "it''s");
  EXPECT_EQ(a.fieldType, 1);
  EXPECT_EQ(a.indexType, 2);
  EXPECT_EQ(a.unitSets[0].units, (std::array<std::int16_t, 4>{3, 4, 5, -6}));
  EXPECT_EQ(a.unitSets[0].bounds, (std::array<float, 4>{0.0f, 3.4E38f, 6.2831855f, 1.5f}));
  EXPECT_EQ(a.unitSets[0].setCode, 7);
  EXPECT_EQ(a.extraCode, 8);
  EXPECT_TRUE(a.firstFlag);
  EXPECT_FALSE(a.secondFlag);
  EXPECT_EQ(a.fieldAccess, "soil.x");
  EXPECT_EQ(a.transferType, 1);
  EXPECT_EQ(a.unitSetCount, 1);
  EXPECT_EQ(l.t.status.texts, (std::vector<std::string>{"Starting...", "Loading aspects from tab file..."}));
}

TEST(AspectsLoader, ExtraSetsEndAtAKeyOfZero) {
  // Starts with a tab and leaves out the key, so that each use puts its own before it: 5, 6 or 7.
  const std::string set = "\t1\t2\t3\t4\t0.5\t1E3\t-2\t3\t9";  // units, bounds, closing integer
  Loaded l(test::crlf({kHeader,
                       row("kA", "a", "0\tjunk\tmore"),
                       row("kB", "b", "5" + set + "\t0\tjunk"),
                       row("kC", "c", "5" + set + "\t6" + set + "\t0"),
                       row("kD", "d", "5" + set + "\t6" + set + "\t7" + set),
                       row("kE", "e")}));
  ASSERT_TRUE(l.load());
  ASSERT_EQ(l.t.lists.aspectList.size(), 5u);
  // Set 0 counts too, so kD with three extra sets has 4. It needs no key of zero, since a row
  // holds no further set.
  const std::vector<int> counts = {1, 2, 3, 4, 1};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(l.at(i).unitSetCount, counts[i]) << i;
    EXPECT_EQ(l.at(i).fieldID, static_cast<int>(5000 + i));
  }
  const AspectUnitSet& s = l.at(3).unitSets[3];
  EXPECT_EQ(s.setKey, 7);
  EXPECT_EQ(s.units, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(s.bounds, (std::array<float, 4>{0.5f, 1000.0f, -2.0f, 3.0f}));
  EXPECT_EQ(s.setCode, 9);
  EXPECT_EQ(l.at(4).fieldIDName, "kE");
}

TEST(AspectsLoader, HeaderOnlyGivesAnEmptyList) {
  Loaded l(kHeader + "\r\n");
  // A record already in the list shows that a load empties it even when the file brings no rows.
  test::appendBlankRecords(l.t.lists.aspectList);
  ASSERT_TRUE(l.load());
  EXPECT_TRUE(l.t.lists.aspectList.empty());
}

TEST(AspectsLoader, AnLfOnlyFileLoadsLikeItsCrLfTwin) {
  std::vector<std::string> lines = {kHeader, row("kA", "a"), row("kB", "b", "5\t1\t2\t3\t4\t1\t2\t3\t4\t9\t0"), row("kC", "c")};
  std::string lf;
  for (const auto& line : lines) lf += line + "\n";
  Loaded crlf(test::crlf(lines));
  Loaded lfOnly(lf);
  ASSERT_TRUE(crlf.load());
  ASSERT_TRUE(lfOnly.load());
  ASSERT_EQ(lfOnly.t.lists.aspectList.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lfOnly.at(i).fieldIDName, crlf.at(i).fieldIDName);
    EXPECT_EQ(lfOnly.at(i).unitSetCount, crlf.at(i).unitSetCount);
  }
}

TEST(AspectsLoader, ALoneLfInACrLfFileEndsTextColumnsButNotTheSkipAfterAZeroKey) {
  // The row ending in a lone LF after its zero key swallows the next line.
  Loaded l(kHeader + "\r\n" + row("kA", "a") + "\n" + row("kLost", "x") + "\r\n" + row("kB", "b") + "\r\n");
  ASSERT_TRUE(l.load());
  // kA and kB remain: in this file the skip after a zero key goes on to the next CR LF, which is
  // the end of kLost's line.
  ASSERT_EQ(l.t.lists.aspectList.size(), 2u);
  EXPECT_EQ(l.at(1).fieldIDName, "kB");
}

TEST(AspectsLoader, FailuresNameTheFileAndLine) {
  struct Case {
    const char* what;
    std::string secondRow;
    std::string message;
    int line;
  };
  // Column 4 is empty and a numeric read passes over it, so from there on each column takes the
  // text of the next: column 4 gets 3, column 12 gets 7, column 13 gets 8 and column 14 gets TRUE.
  std::string shifted = "kS\ts\t1\t\t3\t4\t5\t6\t0\t0\t0\t0\t7\t8\tTRUE\tFALSE\tsoil.x\t1\t0";
  // MAX is a keyword in the bounds of set 0; those of the extra sets are read as plain numbers, so
  // it fails there.
  const std::vector<Case> cases = {
      {"True is no boolean", "kT\tTom's\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\tTrue\tFALSE\ta\t1\t0",
       "Improper file format for boolean in Tom''s; got: True", 3},
      {"an empty numeric column shifts the row", shifted,
       "Invalid numeric input", 3},  // the extra code is read from the TRUE column
      {"a word in a numeric column", "kW\tw\tone\t1", "Invalid numeric input", 3},
      {"MAX in a bound of set 1", row("kM", "m", "5\t1\t2\t3\t4\tMAX\t0\t0\t0\t0\t0"), "Invalid numeric input", 3},
      {"cr inside a text column", "kC\tna\rme\t1", "Problem in file input", 3},
  };
  for (const auto& c : cases) {
    Loaded l(test::crlf({kHeader, row("kOk", "ok"), c.secondRow}));
    try {
      l.load();
      ADD_FAILURE() << c.what;
    } catch (const Error& e) {
      EXPECT_EQ(e.message(), c.message) << c.what;
      EXPECT_EQ(e.file(), l.path) << c.what;
      EXPECT_EQ(e.line(), c.line) << c.what;
      // The rows before the failing one stay loaded.
      ASSERT_EQ(l.t.lists.aspectList.size(), 1u) << c.what;
    }
  }
}

TEST(AspectsLoader, AnEmptyLastLineStartsOneMoreRowThatFails) {
  // The numbers missing at the end of the text raise nothing; the first flag is the first to fail,
  // with an empty name in the message.
  Loaded l(test::crlf({kHeader, row("kA", "a"), ""}));
  try {
    l.load();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "Improper file format for boolean in ; got: ");
  }
}

TEST(AspectsLoader, CancelLeavesTheListAsItWas) {
  TestFolder dir;
  TestSession t(dir, dir.file("bin/mervox"));
  // The address is kept so that the last check can tell the same record from an equal new one.
  const HbAspect* kept = &test::appendBlankRecords(t.lists.aspectList);
  EXPECT_FALSE(loadAspectsFromTabFile(t.session, t.lists.aspectList, {}));
  ASSERT_EQ(t.chooser.shown.size(), 1u);
  EXPECT_EQ(t.chooser.shown[0].dialog.title, "Choose an aspects tab file to read the aspects from");
  EXPECT_EQ(t.chooser.shown[0].dialog.fileName, "aspects.tab");
  EXPECT_EQ(t.chooser.shown[0].dialog.filter, "Tab files (*.tab)|*.tab");
  EXPECT_EQ(t.status.texts, std::vector<std::string>{"Starting..."});
  ASSERT_EQ(t.lists.aspectList.size(), 1u);
  EXPECT_EQ(&t.lists.aspectList[0], kept);
}

TEST(AspectsLoader, AFileThatCannotBeOpenedLeavesTheListAsItWas) {
  TestFolder dir;
  TestSession t(dir);
  test::appendBlankRecords(t.lists.aspectList);
  t.chooser.answer(dir.file("missing.tab"));
  EXPECT_THROW(loadAspectsFromTabFile(t.session, t.lists.aspectList, {}), Error);
  EXPECT_EQ(t.lists.aspectList.size(), 1u);
}

TEST(AspectsLoader, HoldsTheListCapacityAndFailsOneRowBeyond) {
  std::string body = kHeader + "\r\n";
  for (std::size_t i = 0; i < kListCapacity; ++i) body += row("kA", "a") + "\r\n";
  Loaded full(body);
  ASSERT_TRUE(full.load());
  EXPECT_EQ(full.t.lists.aspectList.size(), kListCapacity);
  EXPECT_EQ(full.at(kListCapacity - 1).fieldID, static_cast<int>(5000 + kListCapacity - 1));

  Loaded over(body + row("kOver", "o") + "\r\n");
  try {
    over.load();
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.message(), "List index out of bounds");
    EXPECT_EQ(e.file(), over.path);
    EXPECT_EQ(e.line(), static_cast<int>(kListCapacity + 2));
  }
  EXPECT_EQ(over.t.lists.aspectList.size(), kListCapacity);
}

// The stored name as a string of its own.
std::string storedAspectName(std::string_view name) {
  TextArena texts;
  // Copied out because the arena ends with this function.
  return std::string(storeAspectName(name, texts));
}

TEST(StoredAspectName, CutsBeforeAndAfterDoublingAndNeverLeavesAHalfPair) {
  EXPECT_EQ(storedAspectName("it's"), "it''s");
  EXPECT_EQ(storedAspectName(std::string(90, 'a')), std::string(80, 'a'));
  // 79 letters and an apostrophe: the doubled pair would be cut in half at 80.
  EXPECT_EQ(storedAspectName(std::string(79, 'a') + "'b"), std::string(79, 'a'));
  // 78 letters and the pair make exactly 80, so the pair stays and b is cut.
  EXPECT_EQ(storedAspectName(std::string(78, 'a') + "'b"), std::string(78, 'a') + "''");
  // 50 become 100 and are cut at 80, which falls between two pairs.
  EXPECT_EQ(storedAspectName(std::string(50, '\'')), std::string(80, '\''));
  // Doubling gives 81 characters; the cut at 80 leaves three apostrophes, and the odd one goes
  // too.
  EXPECT_EQ(storedAspectName(std::string(77, 'a') + "''"), std::string(77, 'a') + "''");
}

}  // namespace
}  // namespace mervox

// Tables one row longer than the lists hold: "List index out of bounds" at the
// line where the row that does not fit starts, before the job writes its
// output; a table that just fits is read whole.
#include <gtest/gtest.h>

#include "faults/fault_fixture.h"

namespace mervox::faults {
namespace {

constexpr int kCapacity = 16368;

std::string aspectRows(int rows) {
  std::string text = "field ID\tname\tfield type\r\n";
  for (int i = 0; i < rows; ++i)
    text += "kBagItem" + std::to_string(i) + "\tItem\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tFALSE\tFALSE\tbag.item" +
            std::to_string(i) + "\t1\t0\r\n";
  return text;
}

std::string groupRows(int rows) {
  std::string text = "Group\tFieldID\tOrder\r\n";
  for (int i = 0; i < rows; ++i) text += "Bag\tkBagItem" + std::to_string(i) + "\t1\r\n";
  return text;
}

std::string componentHintRows(int rows) {
  std::string text;
  for (int i = 0; i < rows; ++i) text += "TBagForm\tTButton\tbutton" + std::to_string(i) + "\tShort\tLong\r\n";
  return text;
}

std::string aspectHintRows(int rows) {
  std::string text = "FieldID\tname\thint\r\n";
  for (int i = 0; i < rows; ++i) text += "kBagItem" + std::to_string(i) + "\tItem\tA hint.\r\n";
  return text;
}

// A block of declarations: one line opens it, each declaration is a line.
std::string pascalBlock(int declarations, const std::string& tail = {}) {
  std::string text = "{ aspects->start }\r\n";
  for (int i = 0; i < declarations; ++i) text += "  item" + std::to_string(i) + ": single;\r\n";
  return text + tail;
}

struct OverflowCase {
  Job job;
  std::string what;
  std::map<std::string, std::string> inputs;
  std::string err;  // "" when the job must succeed
};

TEST(Overflow, OneRowMoreThanAListHolds) {
  const std::string kFlower = "{ access->bag.pFlower }\r\n  size: single;\r\n";
  const std::vector<OverflowCase> cases = {
      {Job::generateCode, "aspects.tab", {{"aspects.tab", aspectRows(kCapacity + 1)}},
       "mervox-cli: aspects.tab:16370: List index out of bounds.\n"},
      {Job::generateCode, "aspects.tab full", {{"aspects.tab", aspectRows(kCapacity)}}, ""},
      {Job::mergeHints, "aspect rows", {{"aspects.tab", aspectRows(kCapacity + 1)}},
       "mervox-cli: aspects.tab:16370: List index out of bounds.\n"},
      {Job::mergeHints, "aspect rows full", {{"aspects.tab", aspectRows(kCapacity)}}, ""},
      {Job::groupReport, "groups.tab", {{"groups.tab", groupRows(kCapacity + 1)}},
       "mervox-cli: groups.tab:16370: List index out of bounds.\n"},
      {Job::groupReport, "groups.tab full", {{"groups.tab", groupRows(kCapacity)}}, ""},
      // The help file reads the groups row by row and keeps none.
      {Job::helpFile, "groups read row by row", {{"groups.tab", groupRows(kCapacity + 1)}}, ""},
      {Job::aspectReport, "uhrecs.pas", {{"uhrecs.pas", pascalBlock(kCapacity + 1)}},
       "mervox-cli: uhrecs.pas:16370: List index out of bounds.\n"},
      {Job::aspectReport, "uhrecs.pas full", {{"uhrecs.pas", pascalBlock(kCapacity)}, {"uhsketch.pas", ""},
       {"uhsack.pas", ""}}, ""},
      // The variables of the three sources share one list.
      {Job::aspectReport, "the variables of all three sources",
       {{"uhrecs.pas", pascalBlock(kCapacity)}, {"uhsketch.pas", pascalBlock(1)}},
       "mervox-cli: uhsketch.pas:2: List index out of bounds.\n"},
      // A gendered declaration makes two variables; the second does not fit.
      {Job::aspectReport, "a gendered declaration", {{"uhrecs.pas", pascalBlock(kCapacity - 1, kFlower)}},
       "mervox-cli: uhrecs.pas:16370: List index out of bounds.\n"},
      {Job::componentHints, "controls.tab hints", {{"forms/controls.tab", componentHintRows(kCapacity + 1)}},
       "mervox-cli: forms/controls.tab:16369: List index out of bounds.\n"},
      {Job::componentHints, "controls.tab hints full", {{"forms/controls.tab", componentHintRows(kCapacity)}}, ""},
      {Job::mergeHints, "asphints.tab", {{"asphints.tab", aspectHintRows(kCapacity + 1)}},
       "mervox-cli: asphints.tab:16370: List index out of bounds.\n"},
      {Job::mergeHints, "asphints.tab full", {{"asphints.tab", aspectHintRows(kCapacity)}}, ""},
      {Job::helpFile, "asphints.tab", {{"asphints.tab", aspectHintRows(kCapacity + 1)}},
       "mervox-cli: asphints.tab:16370: List index out of bounds.\n"},
      {Job::helpFile, "asphints.tab full", {{"asphints.tab", aspectHintRows(kCapacity)}}, ""},
  };
  for (const auto& c : cases) {
    Workspace ws;
    for (const auto& [name, bytes] : c.inputs) ws.write(name, bytes);
    Snapshot before = ws.snapshot();
    auto r = runCli(ws, c.job);
    std::string context = jobName(c.job) + ": " + c.what;
    if (c.err.empty()) {
      EXPECT_EQ(r.status, 0) << context << ": " << r.err;
      EXPECT_EQ(r.err, "") << context;
      continue;
    }
    EXPECT_EQ(r.status, 1) << context;
    EXPECT_EQ(r.err, c.err) << context;
    // Every list is filled before the job creates its output.
    expectFiles(ws.snapshot(), before, context);
  }
}

// matchedList takes two entries per matched pair: 8,184 pairs fill it; the
// error of the 8,185th names its aspect's row.
TEST(Overflow, MatchedPairsBeyondWhatTheMatchedListHolds) {
  for (int pairs : {kCapacity / 2, kCapacity / 2 + 1}) {
    Workspace ws;
    ws.write("aspects.tab", aspectRows(pairs));
    // Each variable matches its aspect and differs in its field type.
    std::string uhrecs = "{ aspects->start }\r\n{ access->bag }\r\n";
    for (int i = 0; i < pairs; ++i) uhrecs += "  item" + std::to_string(i) + ": smallint;\r\n";
    ws.write("uhrecs.pas", uhrecs);
    std::string mismatches;
    for (int i = 0; i < kCapacity / 2; ++i)
      mismatches += "Aspect kBagItem" + std::to_string(i) +
                    " has field type 1 (Single) in aspects.tab and field type 2 (Integer) in the Pascal file.\r\n";
    Snapshot expected = ws.snapshot();
    auto r = runCli(ws, Job::aspectReport);
    std::string context = std::to_string(pairs) + " pairs";
    if (pairs == kCapacity / 2) {
      EXPECT_EQ(r.status, 0) << context << ": " << r.err;
      EXPECT_EQ(test::readBytes(ws.file("asp_rep.txt")).rfind(mismatches, 0), 0u) << context;
      continue;
    }
    EXPECT_EQ(r.status, 1) << context;
    // The error names the row of the aspect whose pair did not fit (after the header line).
    EXPECT_EQ(r.err, "mervox-cli: aspects.tab:" + std::to_string(pairs + 1) + ": List index out of bounds.\n")
        << context;
    // The report keeps the lines written before the pair that did not fit.
    expected["asp_rep.txt"] = mismatches;
    expectFiles(ws.snapshot(), expected, context);
  }
}

}  // namespace
}  // namespace mervox::faults

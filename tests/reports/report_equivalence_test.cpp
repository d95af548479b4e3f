// The reports match by index; these tests hold them against a plain scan of
// every pair, written here from the report rules, on random tables whose keys
// repeat on both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "aspects/aspects_loader.h"
#include "reports/aspect_report.h"
#include "reports/group_report.h"
#include "reports/groups_table.h"
#include "reports/pascal_variables.h"
#include "reports/report_fixtures.h"

namespace mervox {
namespace {

using test::crlf;

// What one run of a report leaves behind, in a form that can be compared: the file's text, the
// progress texts and the records in the lists afterwards.
struct Outcome {
  std::string report;
  std::vector<std::string> statuses;  // from the first comparison text on
  std::vector<std::string> lists;     // every list's records, described
};

// The records of a list, as pointers to them: the reference scans below
// work on these, so that a record is the same record wherever it stands.
using Records = std::vector<const HbAspect*>;

// The pointers lead into the list itself, so the list must outlive them and must not change while
// they are in use.
Records recordsOf(const AspectList& list) {
  Records records;
  for (const HbAspect& r : list) records.push_back(&r);
  return records;
}

// Writes one line for each record, in list order, so comparing two descriptions also compares the
// order and any repeats. The two flags stand side by side as digits at the end.
std::string describe(const Records& records) {
  std::string text;
  for (const HbAspect* r : records)
    text += std::string(r->fieldIDName) + "|" + std::to_string(r->fieldID) + "|" + std::to_string(r->fieldType) +
            "|" + std::to_string(r->indexType) + "|" + std::string(r->fieldAccess) + "|" +
            std::to_string(r->firstFlag) + std::to_string(r->secondFlag) + "\n";
  return text;
}
std::string describe(const AspectList& list) { return describe(recordsOf(list)); }

// The two marks are printed as adjacent digits: "kB|10" is a row matched once, "kB|11" one matched
// at least twice.
std::string describe(const std::vector<GroupRow>& rows) {
  std::string text;
  for (const GroupRow& r : rows)
    text += std::string(r.fieldIDName) + "|" + std::to_string(r.matched) + std::to_string(r.matchedTwice) + "\n";
  return text;
}
std::string describe(const GroupList& list) { return describe(std::vector<GroupRow>(list.begin(), list.end())); }

// Drops the loading texts, which the reference scans do not produce. If the first text is missing
// the result is empty, so the comparison fails instead of reading past the end.
std::vector<std::string> statusesFrom(const std::vector<std::string>& texts, const std::string& first) {
  auto it = std::find(texts.begin(), texts.end(), first);
  return {it, texts.end()};
}

// The rows of a table's text after its header line.
template <typename List>
List tableRows(const std::string& text, void (*readRows)(TextReader&, List&)) {
  List rows;
  TextReader f("table", text);
  // The row readers start at the first data row, so the header has to be consumed here.
  f.readWholeLine();
  readRows(f, rows);
  return rows;
}

// Fixes the third argument, so that the reader has the two-parameter form that tableRows takes as
// a function pointer.
void aspectRowsWithAPoint(TextReader& f, AspectList& list) { readAspectRows(f, list, "."); }

// The expected statuses must not be empty, because their first text marks where the comparison
// starts. Both reference scans push one before anything else. The seed is in each message so that
// a failing table can be built again.
void expectSameOutcome(test::ReportFolder& folder, const std::string& reportName, const Outcome& expected,
                       const std::vector<std::string>& lists, unsigned seed) {
  EXPECT_EQ(folder.report(reportName), expected.report) << "seed " << seed;
  EXPECT_EQ(statusesFrom(folder.run->status.texts, expected.statuses.front()), expected.statuses) << "seed " << seed;
  EXPECT_EQ(lists, expected.lists) << "seed " << seed;
}

// The pool must not be empty, or size() - 1 wraps around. The standard fixes the engine's numbers
// but not how the distribution maps them, so a seed may give other tables with another standard
// library.
std::string pick(std::mt19937& rng, const std::vector<std::string>& pool) {
  return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
}

// --- The aspect report, every variable against every aspect.

std::string referenceKey(std::string_view access) {
  // Blanks are cut at the ends only: "A.X " and "a.x" get the same key, while "d. w" keeps its
  // inner blank and differs from "d.w". A text of blanks alone gives the empty key.
  std::size_t first = access.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::string key(access.substr(first, access.find_last_not_of(' ') - first + 1));
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

// Takes both lists by value because it erases the matched records from them. The caller's vectors
// stay whole.
Outcome nestedAspectReport(Records aspects, Records variables) {
  Outcome o;
  Records matched;
  o.statuses.push_back("Comparing...");
  const std::size_t n = variables.size();
  for (std::size_t i = 0; i < n; ++i) {
    o.statuses.push_back("Comparing " + std::to_string(i) + "/" + std::to_string(n) + "...");
    const HbAspect* v = variables[i];
    // The scan goes on after a match, so a variable pairs with every aspect of the same key. For
    // one variable v and two such aspects a1 and a2, matched becomes a1, v, a2, v.
    for (const HbAspect* a : aspects) {
      if (referenceKey(a->fieldAccess) != referenceKey(v->fieldAccess)) continue;
      matched.push_back(a);
      matched.push_back(v);
      // Field type and index type are tested apart, so one pair can give two lines, the field
      // type's first.
      if (a->fieldType != v->fieldType)
        o.report += "Aspect " + std::string(a->fieldIDName) + " has field type " + std::to_string(a->fieldType) + " (" +
                    fieldTypeName(a->fieldType) + ") in aspects.tab and field type " + std::to_string(v->fieldType) +
                    " (" + fieldTypeName(v->fieldType) + ") in the Pascal file.\r\n";
      if (a->indexType != v->indexType)
        o.report += "Aspect " + std::string(a->fieldIDName) + " has index type " + std::to_string(a->indexType) + " (" +
                    indexTypeName(a->indexType) + ") in aspects.tab and index type " + std::to_string(v->indexType) +
                    " (" + indexTypeName(v->indexType) + ") in the Pascal file.\r\n";
    }
  }
  // Erasing waits until all pairs are compared, because a record that has matched once must still
  // be found by later partners. Records are sought by address, not by key, so equal rows are not
  // confused. A record that matched several times is already gone at its second turn, and the
  // search then simply finds nothing.
  for (const HbAspect* e : matched) {
    for (Records* list : {&aspects, &variables}) {
      auto it = std::find(list->begin(), list->end(), e);
      if (it != list->end()) list->erase(it);
    }
  }
  o.statuses.push_back("Writing...");
  o.report += "\r\nin uhrecs.pas or uhsketch.pas or uhsack.pas but not in aspects.tab\r\n";
  for (const HbAspect* v : variables)
    o.report += std::string(v->fieldIDName) + "\t" + std::to_string(v->fieldType) + " " + fieldTypeName(v->fieldType) + "\t" +
                std::to_string(v->indexType) + " " + indexTypeName(v->indexType) + "\t" + std::string(v->fieldAccess) + "\t\r\n";
  o.report += "\r\nin aspects.tab but not in uhrecs.pas or uhsketch.pas or uhsack.pas\r\n";
  for (const HbAspect* a : aspects) o.report += std::string(a->fieldIDName) + "\t" + std::string(a->fieldAccess) + "\t\r\n";
  o.statuses.push_back("File asp_rep.txt written.");
  // By now aspects and variables hold just the records without a partner, while matched still has
  // its repeats.
  o.lists = {describe(aspects), describe(variables), describe(matched)};
  return o;
}

// Markers are added only now and then, so one object or access text holds for several
// declarations. Those before the first access marker get an empty prefix and keys such as ".x".
// The pools differ in case and blanks so that different spellings meet in one key.
std::string randomPascalSource(std::mt19937& rng, int declarations) {
  const std::vector<std::string> objects = {"plant", "soil", ""};
  const std::vector<std::string> accesses = {"a", "A", " a", "b.pFlower", "c[index]", "d"};
  const std::vector<std::string> names = {"x", "X", "y", "z", "w"};
  const std::vector<std::string> types = {"single",      "smallint",        "boolean",
                                          "arrayMonths", "smallint {ENUM}", "arrayFour"};
  std::vector<std::string> lines;
  for (int i = 0; i < declarations; ++i) {
    if (rng() % 8 == 0) lines.push_back("{ object->" + pick(rng, objects) + " }");
    if (rng() % 5 == 0) lines.push_back("{ access->" + pick(rng, accesses) + " }");
    lines.push_back("  " + pick(rng, names) + ": " + pick(rng, types) + ";");
  }
  return test::pascalBlock(lines);
}

std::vector<test::AspectRow> randomAspects(std::mt19937& rng, int rows) {
  // Most of these can be met by a random declaration: "a.z[index]" by an array z under the access
  // a, and the two pFlower keys by a single declaration, which yields a female and a male
  // variable. "d. w" and "e.none" can never match, so such rows must end up among the aspects left
  // over.
  const std::vector<std::string> keys = {".x",
                                         ".y",
                                         "a.x",
                                         "A.X ",
                                         " a.y",
                                         "a.z[index]",
                                         "b.pFlower[kGenderMale].x",
                                         "b.pFlower[kGenderFemale].Y",
                                         "c[index].w",
                                         "d.w",
                                         "d. w",
                                         "e.none"};
  std::vector<test::AspectRow> result;
  // Ids come from fifty names for at least a hundred rows, so they repeat, and the records cannot
  // be told apart by id.
  for (int i = 0; i < rows; ++i)
    result.push_back({"kA" + std::to_string(rng() % 50), int(std::vector<int>{1, 2, 8, 11, 13}[rng() % 5]),
                      int(std::vector<int>{1, 3, 9}[rng() % 3]), pick(rng, keys)});
  return result;
}

TEST(ReportEquivalence, AspectReportMatchesTheScanOfAllPairs) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng(seed);
    test::ReportFolder folder;
    std::string tab = test::aspectsTab(randomAspects(rng, 100 + int(rng() % 300)));
    std::string sources[3];
    for (std::string& source : sources) source = randomPascalSource(rng, int(rng() % 150));
    folder.dir.write("aspects.tab", tab);
    folder.writeSources(sources[0], sources[1], sources[2]);

    // The expected side reads the same text with the same reader and scanner as the program. What
    // is tested here is therefore the matching and the writing, not the parsing.
    AspectList aspects = tableRows(tab, aspectRowsWithAPoint), variables;
    // The three sources go into one list in the order uhrecs, uhsketch, uhsack. The report follows
    // the order of the variables, so another order here would change the expected text.
    for (const std::string& source : sources) {
      TextReader f("x.pas", source);
      scanPascalVariables(f, variables);
    }
    Outcome expected = nestedAspectReport(recordsOf(aspects), recordsOf(variables));

    Session& s = folder.session();

    RecordLists& lists = folder.lists();
    generateAspectReport(s, lists, {});
    expectSameOutcome(folder, "asp_rep.txt", expected,
                      {describe(lists.aspectList), describe(lists.variableList), describe(lists.matchedList)}, seed);
    // Guards against random tables that hardly match. The list gets two entries for each pair, so
    // 300 variables need more than 200 entries, which is at least 101 pairs.
    EXPECT_GT(lists.matchedList.size(), 2 * variables.size() / 3)
        << "seed " << seed << ": too few matches to show much";
  }
}

// --- The group report, every aspect against every groups row.

Outcome nestedGroupReport(const AspectList& aspects, std::vector<GroupRow> groups) {
  Outcome o;
  o.statuses.push_back("Checking...");
  o.report = "Aspects in aspects.tab but not in groups.tab:\r\n\r\n";
  const std::size_t n = aspects.size();
  for (std::size_t i = 0; i < n; ++i) {
    o.statuses.push_back("Checking " + std::to_string(i) + "/" + std::to_string(n) + "...");
    bool found = false;
    // Every row is visited even after a match, so groups rows with the same cut id are all marked
    // by one aspect. Both ids are cut before they are compared, so the aspect kA_1 matches the row
    // kA.
    for (GroupRow& g : groups) {
      if (cutAtSingleUnderscore(g.fieldIDName) != cutAtSingleUnderscore(aspects[i].fieldIDName)) continue;
      found = true;
      // The old mark must be tested before it is set. The first aspect sets matched and a second
      // one sets matchedTwice; in the other order one match would already count as two.
      if (g.matched) g.matchedTwice = true;
      g.matched = true;
    }
    // Aspects without a row can be written at once, in aspect order. The two sections about groups
    // rows need the final marks and so wait until the loop is done.
    if (!found) o.report += std::string(aspects[i].fieldIDName) + "\r\n";
  }
  o.report += "\r\nAspects in groups.tab but not in aspects.tab:\r\n\r\n";
  for (const GroupRow& g : groups)
    if (!g.matched) o.report += std::string(g.fieldIDName) + "\r\n";
  o.report += "\r\nAspects in groups.tab twice:\r\n\r\n";
  // A row matched three times or more is still listed once, but two equal rows in the table are
  // listed separately.
  for (const GroupRow& g : groups)
    if (g.matchedTwice) o.report += std::string(g.fieldIDName) + "\r\n";
  o.statuses.push_back("File asp_grp.txt written.");
  o.lists = {describe(aspects), describe(groups)};
  return o;
}

TEST(ReportEquivalence, GroupReportMatchesTheScanOfAllPairs) {
  // The underscores stand at the start, at the end, doubled and repeated, to try the cutting of
  // ids at its edges. With fifteen ids for at least a hundred rows, repeats are certain on both
  // sides.
  const std::vector<std::string> ids = {"kA",     "kA_1", "kA_2", "kA_1_2", "_kA", "kA_", "kB", "kB_x",
                                        "kB_x_y", "kC",   "kC_c", "kD__",   "k",   "k_",  "_"};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng(seed);
    test::ReportFolder folder;
    std::vector<test::AspectRow> aspectRows;
    // Types and access are the same in every row, since the reference matches on the id alone.
    for (int i = 0, n = 100 + int(rng() % 400); i < n; ++i) aspectRows.push_back({pick(rng, ids), 1, 1, "x"});
    std::vector<std::string> groupLines{"group\tidentifier\tnote"};
    for (int i = 0, n = 100 + int(rng() % 400); i < n; ++i) groupLines.push_back("g\t" + pick(rng, ids) + "\tx");
    std::string tab = test::aspectsTab(aspectRows);
    folder.dir.write("aspects.tab", tab);
    folder.writeGroups(groupLines);

    const AspectList aspects = tableRows(tab, aspectRowsWithAPoint);
    // These are the lines that writeGroups stored, header included, so both sides start from the
    // same table.
    const GroupList groups = tableRows<GroupList>(crlf(groupLines), readGroupRows);
    Outcome expected = nestedGroupReport(aspects, std::vector<GroupRow>(groups.begin(), groups.end()));

    Session& s = folder.session();

    RecordLists& lists = folder.lists();
    generateGroupAspectsReport(s, lists, {});
    // The groups rows are described with their marks, so a wrong mark shows here as well as in the
    // report's text.
    expectSameOutcome(folder, "asp_grp.txt", expected, {describe(lists.aspectList), describe(lists.groupList)}, seed);
  }
}

}  // namespace
}  // namespace mervox

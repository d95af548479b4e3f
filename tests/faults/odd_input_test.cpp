// Odd bytes in every input: a CR without LF, files with LF or CR line ends
// only, Ctrl-Z, NUL bytes and 10,000-character lines. Each case either names
// the exact error, or gives an input that the reading rules make read the
// same, so that both runs must leave the same status, messages and files.
#include <gtest/gtest.h>

#include "faults/fault_fixture.h"

namespace mervox::faults {
namespace {

using Edit = std::function<std::string(const std::string&)>;

// Built with a count because a string made from the literal "\0" would stop at its terminator and
// be empty.
const std::string kNul(1, '\0');
// Stays a constant of its own, joined with +, because a hex escape takes in every hex digit after
// it: "\x1a" followed directly by "b" in one literal would be a single, too large escape.
const std::string kCtrlZ = "\x1a";
std::string repeated(std::size_t n, char c) { return std::string(n, c); }

// n counts from 1. The lambda captures by value, since the Edit is stored in a case table and runs
// long after the arguments are gone. A text without find records a failure but is returned as it
// is, so the remaining cases still run.
Edit replaceNth(const std::string& find, int n, const std::string& by) {
  return [=](const std::string& text) {
    std::size_t at = std::string::npos;
    // Each search after the first starts one byte past the previous hit. With n = 2 and "\r\n" the
    // first pass finds the header's line end and the second the end of the first data row.
    for (int i = 0; i < n; ++i) at = text.find(find, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no " << find;
      return text;
    }
    return text.substr(0, at) + by + text.substr(at + find.size());
  };
}
Edit replaceFirst(const std::string& find, const std::string& by) { return replaceNth(find, 1, by); }
Edit unchanged() {
  return [](const std::string& text) { return text; };
}
// Swaps only complete CR LF pairs; a CR or LF that stands alone is copied as it is. With by =
// "\n", "a\r\nb\rc" becomes "a\nb\rc".
Edit lineEnds(const std::string& by) {
  return [=](const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // At the last byte compare sees a shorter piece, which never equals the pair, so no bounds
      // check is needed.
      if (text.compare(i, 2, "\r\n") == 0) {
        out += by;
        ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  };
}
// Everything before marker, then Ctrl-Z, then junk and the rest.
Edit ctrlZBefore(const std::string& marker, const std::string& junk) {
  // The marker and all that follows it stay in the file behind the junk. A reader that went past
  // Ctrl-Z would therefore pick up real rows as well as the junk, and its output would differ from
  // the run on the text made by cutBefore with the same marker.
  return replaceFirst(marker, kCtrlZ + junk + marker);
}
Edit cutBefore(const std::string& marker) {
  // A marker that is not found leaves the text whole without a failure here; the odd edit of the
  // same case searches for the same marker and reports it.
  return [=](const std::string& text) { return text.substr(0, text.find(marker)); };
}
Edit firstLine(const std::string& by) {
  // Keeps the first CR LF and everything after it, so line numbers do not move. The text must
  // contain a CR LF, or substr throws.
  return [=](const std::string& text) { return by + text.substr(text.find("\r\n")); };
}

// The command lines of these tests: component-hints reads its hints from
// hints.tab, so that forms/controls.tab is an output only.
test::CommandResult runOdd(const Workspace& ws, Job job, const std::string& extra = {}) {
  // The other jobs take their usual arguments. The component-hints line below needs the hints.tab
  // that layOut writes, so layOut has to run first.
  if (job != Job::componentHints) return runCli(ws, job, extra);
  return test::runCli("component-hints forms hints.tab " + extra, ws.path());
}

// The copy to hints.tab comes before the edit because hints.tab may itself be the input to edit;
// the other order would read a file that does not exist yet. forms/controls.tab keeps the
// example's bytes, so a run that fails can be checked for leaving it alone.
void layOut(Workspace& ws, Job job, const std::string& input, const Edit& edit) {
  if (job == Job::componentHints) ws.write("hints.tab", ws.read("forms/controls.tab"));
  ws.write(input, edit(ws.read(input)));
}

// Two edits of the same example input, each applied in a workspace of its own. Where the reading
// rules drop the oddity altogether, same is unchanged(); where they cut or end the text, same
// spells out what is left after the cut.
struct SameCase {
  Job job;
  std::string input;
  std::string what;
  Edit odd;
  Edit same;              // reads the same as odd
  char placeholder = 0;   // a byte of same that stands for a NUL of odd
};

// Compares two whole runs instead of listing expected output, so a case needs only the equivalent
// input. The ASSERT below returns from this function alone: the calling loop goes on with the next
// case.
void runSameCase(const SameCase& c) {
  std::string context = jobName(c.job) + ", " + c.input + ": " + c.what;
  Workspace oddWs, sameWs;
  layOut(oddWs, c.job, c.input, c.odd);
  layOut(sameWs, c.job, c.input, c.same);
  // Two edits that gave the same bytes would make every comparison below succeed without testing
  // anything.
  ASSERT_NE(oddWs.read(c.input), sameWs.read(c.input)) << context;
  auto odd = runOdd(oddWs, c.job);
  auto same = runOdd(sameWs, c.job);
  // Without this check two runs that fail in the same way would count as reading the same.
  EXPECT_EQ(odd.status, 0) << context << ": " << odd.err;
  EXPECT_EQ(odd.status, same.status) << context;
  EXPECT_EQ(odd.err, same.err) << context;
  Snapshot got = oddWs.snapshot(), expected = sameWs.snapshot();
  // The edited input differs between the two workspaces by design. All other files stay in the
  // comparison, inputs included, so a job that damaged one of them would show up.
  got.erase(c.input);
  expected.erase(c.input);
  // A NUL cannot be put in same directly, since that would just be the odd input again. The same
  // run carries a visible byte of equal length instead, and its results are turned into what the
  // odd run should have written.
  if (c.placeholder) {
    bool nulWritten = false;
    // This runs over every file left in the snapshot, so the placeholder must be a byte that none
    // of them holds otherwise: one in an untouched input would become a NUL on this side only and
    // be reported as a difference.
    for (auto& [name, state] : expected) std::replace(state.begin(), state.end(), c.placeholder, '\0');
    // Makes sure that the odd byte travelled through the job. If the edited field were never
    // written, both runs would agree and the case would prove nothing. The input, which holds the
    // NUL itself, was erased above and cannot satisfy this.
    for (const auto& [name, state] : got)
      if (completeOutputs().count(name) && state.find('\0') != std::string::npos) nulWritten = true;
    EXPECT_TRUE(nulWritten) << context << ": the NUL reaches no output";
  }
  expectFiles(got, expected, context);
}

// One edit with its exact outcome. An entry in files is the full state of that file after the run,
// in the snapshot's form; leaving files empty means that the failed job must not have changed or
// created anything.
struct ErrorCase {
  Job job;
  std::string input;
  std::string what;
  Edit odd;
  std::string err;                           // all of stderr
  std::map<std::string, std::string> files = {};  // outputs that the failure leaves
  std::string extra = {};
};

void runErrorCase(const ErrorCase& c) {
  std::string context = jobName(c.job) + ", " + c.input + ": " + c.what;
  Workspace ws;
  layOut(ws, c.job, c.input, c.odd);
  // Taken after layOut, so the edited input and the hints.tab copy belong to the expected state.
  // Only the entries of files may then differ from it.
  Snapshot expected = ws.snapshot();
  for (const auto& [name, state] : c.files) expected[name] = state;
  auto r = runOdd(ws, c.job, c.extra);
  // Status 1 is a job that failed while running; a mistake in the command line would give 2.
  EXPECT_EQ(r.status, 1) << context;
  EXPECT_EQ(r.err, c.err) << context;
  expectFiles(ws.snapshot(), expected, context);
}

// "Soil patch name" has 15 characters, so the whole is exactly 10,000. The tests cut it where the
// job under test does: at 80 for generate-code's display name, at 255 for help-file's name column.
const std::string kLongName = "Soil patch name" + repeated(10000 - 15, 'n');

TEST(OddInput, AspectsTable) {
  // The cut depends on the job and the column. generate-code keeps 80 characters of a display name
  // or an access: "soilPatch.name" has 14, so 66 of the added letters survive. merge-hints keeps
  // 255 of a FieldID: "kSoilPatchName" also has 14, which leaves 241. The NULs around the number
  // have no placeholder because the number reads as a plain 5 and no NUL is expected in the
  // output.
  const std::vector<SameCase> same = {
      {Job::generateCode, "aspects.tab", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::generateCode, "aspects.tab", "a CR alone after a row's closing key",
       replaceFirst("\t0\r\nkSoilPatchArea_m2", "\t0\rkSoilPatchArea_m2"), unchanged()},
      {Job::generateCode, "aspects.tab", "Ctrl-Z between rows", ctrlZBefore("kSoilPatchLayerWaterContent_mm", "x\ry"),
       cutBefore("kSoilPatchLayerWaterContent_mm")},
      {Job::generateCode, "aspects.tab", "a NUL in the display name",
       replaceFirst("Soil patch name", "Soil" + kNul + "patch name"), replaceFirst("Soil patch name", "Soil~patch name"),
       '~'},
      {Job::generateCode, "aspects.tab", "NULs around a number", replaceFirst("\t5\t1\t", "\t" + kNul + "5" + kNul + "\t1\t"),
       unchanged()},
      {Job::generateCode, "aspects.tab", "a 10,000-character header", firstLine(repeated(10000, 'h')), unchanged()},
      {Job::generateCode, "aspects.tab", "a 10,000-character display name", replaceFirst("Soil patch name", kLongName),
       replaceFirst("Soil patch name", kLongName.substr(0, 80))},
      {Job::generateCode, "aspects.tab", "a 10,000-character access",
       replaceFirst("soilPatch.name", "soilPatch.name" + repeated(9986, 'a')),
       replaceFirst("soilPatch.name", "soilPatch.name" + repeated(80 - 14, 'a'))},
      // Only a CR before the Ctrl-Z makes a file one of CR line ends.
      {Job::generateCode, "aspects.tab", "LF line ends, a CR after Ctrl-Z",
       [](const std::string& text) { return lineEnds("\n")(text) + kCtrlZ + "\r\n"; }, lineEnds("\n")},
      {Job::mergeHints, "aspects.tab", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::mergeHints, "aspects.tab", "CR line ends only", lineEnds("\r"), unchanged()},
      {Job::mergeHints, "aspects.tab", "a CR alone after column 2 ends the row",
       replaceFirst("soilPatch.name", "soilPatch\rkExtra\tExtra name\t.name"),
       replaceFirst("soilPatch.name", "soilPatch\r\nkExtra\tExtra name\t.name")},
      {Job::mergeHints, "aspects.tab", "Ctrl-Z in a row", ctrlZBefore("Latitude\t", "\r\r"), cutBefore("Latitude\t")},
      {Job::mergeHints, "aspects.tab", "a NUL in a FieldID", replaceFirst("kSoilPatchName", "kSoil" + kNul + "PatchName"),
       replaceFirst("kSoilPatchName", "kSoil~PatchName"), '~'},
      {Job::mergeHints, "aspects.tab", "a 10,000-character FieldID",
       replaceFirst("kSoilPatchName", "kSoilPatchName" + repeated(9986, 'x')),
       replaceFirst("kSoilPatchName", "kSoilPatchName" + repeated(255 - 14, 'x'))},
  };
  for (const auto& c : same) runSameCase(c);

  const std::vector<ErrorCase> errors = {
      {Job::generateCode, "aspects.tab", "a CR without LF in a text column",
       replaceFirst("Soil patch name", "Soil\rpatch name"), "mervox-cli: aspects.tab:2: Problem in file input.\n"},
      // A row with all three extra sets ends with a column whose line end a
      // field read takes: there a CR must be followed by a LF.
      {Job::generateCode, "aspects.tab", "CR line ends only", lineEnds("\r"),
       "mervox-cli: aspects.tab:9: Problem in file input.\n"},
      {Job::generateCode, "aspects.tab", "Ctrl-Z inside a row", ctrlZBefore("Area of soil patch", "\r\r"),
       "mervox-cli: aspects.tab:3: Improper file format for boolean in ; got: .\n"},
      // The message is cut at 255 bytes; the full stop comes after the cut.
      {Job::generateCode, "aspects.tab", "a 10,000-character Boolean column",
       replaceFirst("FALSE\tFALSE\tsoilPatch.name", repeated(10000, 'T') + "\tFALSE\tsoilPatch.name"),
       "mervox-cli: aspects.tab:2: " +
           ("Improper file format for boolean in Soil patch name; got: " + repeated(255, 'T')).substr(0, 255) + ".\n"},
      // An empty last line starts one more row; its first Boolean column is
      // read at the end of the file, on the line after that empty line.
      {Job::generateCode, "aspects.tab", "an empty line after the last row",
       [](const std::string& text) { return text + "\r\n"; },
       "mervox-cli: aspects.tab:38: Improper file format for boolean in ; got: .\n"},
      {Job::generateCode, "aspects.tab", "a 10,000-digit number",
       replaceFirst("\t5\t1\t", "\t5" + repeated(9999, '0') + "\t1\t"),
       "mervox-cli: aspects.tab:2: Invalid numeric input.\n"},
      {Job::aspectReport, "aspects.tab", "a CR without LF in a text column",
       replaceFirst("soilPatch.params.area_m2", "soilPatch.params\r.area_m2"),
       "mervox-cli: aspects.tab:3: Problem in file input.\n"},
      {Job::groupReport, "aspects.tab", "a CR without LF in a text column",
       replaceFirst("kSoilPatchLatitude_rad", "kSoil\rPatchLatitude_rad"),
       "mervox-cli: aspects.tab:4: Problem in file input.\n"},
      {Job::mergeHints, "aspects.tab", "a CR without LF in column 2",
       replaceFirst("Soil patch name", "Soil\rpatch name"), "mervox-cli: aspects.tab:2: Problem in file input.\n"},
  };
  for (const auto& c : errors) runErrorCase(c);
}

TEST(OddInput, GroupsTable) {
  // 10 characters of name and 9,990 added ones. help-file keeps the first 255, the name and 245 of
  // the g's.
  const std::string kLongGroup = "Soil patch" + repeated(10000 - 10, 'g');
  // The Ctrl-Z markers begin with the group name, so that the file ends cleanly between two rows;
  // a marker of the FieldID alone would cut the row after its first column.
  const std::vector<SameCase> same = {
      {Job::groupReport, "groups.tab", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::groupReport, "groups.tab", "CR line ends only", lineEnds("\r"), unchanged()},
      {Job::groupReport, "groups.tab", "Ctrl-Z between rows", ctrlZBefore("Soil patch\tkSoilPatchLatitude_rad", "\r\r"),
       cutBefore("Soil patch\tkSoilPatchLatitude_rad")},
      {Job::groupReport, "groups.tab", "a NUL in a FieldID", replaceFirst("kSoilPatchName", "kSoil" + kNul + "PatchName"),
       replaceFirst("kSoilPatchName", "kSoil~PatchName"), '~'},
      {Job::groupReport, "groups.tab", "a 10,000-character header", firstLine(repeated(10000, 'h')), unchanged()},
      {Job::groupReport, "groups.tab", "a 10,000-character FieldID",
       replaceFirst("kSoilPatchName", "kSoilPatchName" + repeated(9986, 'x')),
       replaceFirst("kSoilPatchName", "kSoilPatchName" + repeated(80 - 14, 'x'))},
      {Job::helpFile, "groups.tab", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::helpFile, "groups.tab", "CR line ends only", lineEnds("\r"), unchanged()},
      {Job::helpFile, "groups.tab", "Ctrl-Z between rows", ctrlZBefore("Soil patch\tkSoilPatchLatitude_rad", "\r\r"),
       cutBefore("Soil patch\tkSoilPatchLatitude_rad")},
      {Job::helpFile, "groups.tab", "a NUL in a group name", replaceFirst("Soil patch", "Soil" + kNul + "patch"),
       replaceFirst("Soil patch", "Soil~patch"), '~'},
      {Job::helpFile, "groups.tab", "a 10,000-character group name", replaceFirst("Soil patch", kLongGroup),
       replaceFirst("Soil patch", kLongGroup.substr(0, 255))},
  };
  for (const auto& c : same) runSameCase(c);

  // The help file is created before the groups are read: its clean-up still
  // closes the document and shows the completion text, then the error comes.
  const std::string helpUpToTheError = test::crlf({
      R"({\rtf1\ansi )",
      R"({\stylesheet{\f5\fs20 \snext0 Normal;}{\s2\keepn \b\f5\fs20 \sbasedon0\snext0 heading 2;}{\s3\keepn \b\f5 \sbasedon0\snext0 heading 3;}})",
      R"(\pard\plain \s3\keepn \b\f5 Soil patch)",
      "}",
  });
  // Both cases break the same byte, but group-report leaves no output behind while help-file
  // leaves a closed document. Its heading is already there because the group name in column 1 is
  // read before column 2 fails. The -v puts the status texts on stderr, which shows that the
  // completion text comes before the error.
  const std::vector<ErrorCase> errors = {
      {Job::groupReport, "groups.tab", "a CR without LF in column 2",
       replaceFirst("kSoilPatchName", "kSoil\rPatchName"), "mervox-cli: groups.tab:2: Problem in file input.\n"},
      {Job::helpFile, "groups.tab", "a CR without LF in column 2", replaceFirst("kSoilPatchName", "kSoil\rPatchName"),
       "Reading groups and hints . . . \nWriting rtf file . . . \nFile asphelp.rtf written.\n"
       "mervox-cli: groups.tab:2: Problem in file input.\n",
       {{"asphelp.rtf", helpUpToTheError}},
       "-v"},
  };
  for (const auto& c : errors) runErrorCase(c);
}

TEST(OddInput, PascalSources) {
  // The declaration takes 28 characters, so the line's first 255 are the declaration and 227
  // spaces. Whatever a case appends after the 10,000 spaces lies far beyond the cut.
  const std::string kLongStation = "    stationName: string[30];" + repeated(10000, ' ');
  // These sources are read by whole lines, so a CR alone ends a line even in the middle of a
  // declaration, where a table's text column would report an error. The "lost: single;" after a
  // long line is a well-formed declaration on purpose: if the rest of the line were read as a new
  // line, it could appear in the report. The long object comment loses its closing brace to the
  // cut, so its same text has none either.
  const std::vector<SameCase> same = {
      {Job::aspectReport, "uhrecs.pas", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::aspectReport, "uhrecs.pas", "CR line ends only", lineEnds("\r"), unchanged()},
      {Job::aspectReport, "uhrecs.pas", "a CR alone ends a line", replaceFirst("\r\n    latitude_rad", "\r    latitude_rad"),
       unchanged()},
      {Job::aspectReport, "uhrecs.pas", "a CR alone inside a declaration",
       replaceFirst("area_m2: single;", "area_m2:\r single;"), replaceFirst("area_m2: single;", "area_m2:\r\n single;")},
      {Job::aspectReport, "uhrecs.pas", "Ctrl-Z inside the block", ctrlZBefore("    dayLength_hr", "x: single;\r\n"),
       cutBefore("    dayLength_hr")},
      {Job::aspectReport, "uhrecs.pas", "a NUL in a name", replaceFirst("area_m2", "are" + kNul + "a_m2"),
       replaceFirst("area_m2", "are~a_m2"), '~'},
      // Only the first 255 characters of a line count: {NA} beyond them is
      // not seen, and the rest of the line is no line of its own.
      {Job::aspectReport, "uhrecs.pas", "a 10,000-character line",
       replaceFirst("    stationName: string[30]; {NA}", kLongStation + "{NA}\tlost: single;"),
       replaceFirst("    stationName: string[30]; {NA}", kLongStation.substr(0, 255))},
      {Job::aspectReport, "uhsketch.pas", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::aspectReport, "uhsketch.pas", "a CR alone ends a line", replaceFirst("\r\n    leafColor", "\r    leafColor"),
       unchanged()},
      {Job::aspectReport, "uhsketch.pas", "Ctrl-Z inside the block", ctrlZBefore("    petalCurl", "\r\r"),
       cutBefore("    petalCurl")},
      {Job::aspectReport, "uhsketch.pas", "a NUL in a name", replaceFirst("leafColor", "leaf" + kNul + "Color"),
       replaceFirst("leafColor", "leaf~Color"), '~'},
      {Job::aspectReport, "uhsketch.pas", "a 10,000-character line",
       replaceFirst("    leafAngle_rad: single;", "    leafAngle_rad: single;" + repeated(10000, 'z') + "\tlost: single;"),
       replaceFirst("    leafAngle_rad: single;", ("    leafAngle_rad: single;" + repeated(10000, 'z')).substr(0, 255))},
      {Job::aspectReport, "uhsack.pas", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::aspectReport, "uhsack.pas", "a CR alone ends a line", replaceFirst("\r\n    numFallen", "\r    numFallen"),
       unchanged()},
      {Job::aspectReport, "uhsack.pas", "Ctrl-Z inside the block", ctrlZBefore("    { access->plant.pFlower }", "\r\r"),
       cutBefore("    { access->plant.pFlower }")},
      {Job::aspectReport, "uhsack.pas", "a NUL in an access prefix",
       replaceFirst("{ access->plant.pFlower }", "{ access->plant.p" + kNul + "Flower }"),
       replaceFirst("{ access->plant.pFlower }", "{ access->plant.p~Flower }"), '~'},
      {Job::aspectReport, "uhsack.pas", "a 10,000-character object comment",
       replaceFirst("{ object->garden }", "{ object->garden" + repeated(10000, 'q') + " }"),
       replaceFirst("{ object->garden }", ("{ object->garden" + repeated(10000, 'q')).substr(0, 255 - 6))},
  };
  for (const auto& c : same) runSameCase(c);
}

TEST(OddInput, FormUnitsAndTheirHints) {
  // The junk after Ctrl-Z in the form class is a valid component declaration, which would gain a
  // row if the scan read on. In the long line the type comes after the cut: 4 spaces, the 10
  // characters of helpButton and 241 more spaces fill the 255, so the equivalent line has a name
  // but no type. A hint is cut at 255 too, "Plant name" and 245 of the p's.
  const std::vector<SameCase> same = {
      {Job::componentHints, "forms/uplant.pas", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::componentHints, "forms/uplant.pas", "CR line ends only", lineEnds("\r"), unchanged()},
      {Job::componentHints, "forms/uplant.pas", "a CR alone ends a line",
       replaceFirst("\r\n    heightEdit", "\r    heightEdit"), unchanged()},
      {Job::componentHints, "forms/uplant.pas", "a CR alone inside a declaration",
       replaceFirst("plantNameEdit: TEditPlus;", "plantNameEdit:\r TEditPlus;"),
       replaceFirst("plantNameEdit: TEditPlus;", "plantNameEdit:\r\n TEditPlus;")},
      {Job::componentHints, "forms/uplant.pas", "Ctrl-Z in the form class",
       ctrlZBefore("    drawingPaintBox", "    x: TButton;\r\n"), cutBefore("    drawingPaintBox")},
      {Job::componentHints, "forms/uplant.pas", "a NUL in a name", replaceFirst("heightEdit", "height" + kNul + "Edit"),
       replaceFirst("heightEdit", "height~Edit"), '~'},
      {Job::componentHints, "forms/uplant.pas", "a 10,000-character line",
       replaceFirst("    helpButton: TSpeedButton;", "    helpButton" + repeated(10000, ' ') + ": TSpeedButton;"),
       replaceFirst("    helpButton: TSpeedButton;", ("    helpButton" + repeated(10000, ' ')).substr(0, 255))},
      {Job::componentHints, "hints.tab", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::componentHints, "hints.tab", "Ctrl-Z between rows", ctrlZBefore("TPlantForm\tTEdit\theightEdit", "\r\r"),
       cutBefore("TPlantForm\tTEdit\theightEdit")},
      {Job::componentHints, "hints.tab", "a NUL in a hint", replaceFirst("Plant name", "Plant" + kNul + "name"),
       replaceFirst("Plant name", "Plant~name"), '~'},
      {Job::componentHints, "hints.tab", "a 10,000-character hint",
       replaceFirst("Plant name", "Plant name" + repeated(9990, 'p')),
       replaceFirst("Plant name", "Plant name" + repeated(255 - 10, 'p'))},
  };
  for (const auto& c : same) runSameCase(c);

  // With files left empty, the old forms/controls.tab has to survive the failed run byte for byte.
  const std::vector<ErrorCase> errors = {
      // No header is skipped: the first row's fifth field ends at the CR.
      {Job::componentHints, "hints.tab", "a CR without LF", replaceFirst("\r\n", "\r"),
       "mervox-cli: hints.tab:1: Problem in file input.\n"},
  };
  for (const auto& c : errors) runErrorCase(c);
}

TEST(OddInput, AspectHintsTable) {
  // The skipped header may end at a CR alone, while the same byte after a data row is an error, as
  // the cases further down show. The case that ends the file drops the last byte, the LF, and puts
  // Ctrl-Z behind the remaining CR: nothing readable follows that CR, so the row still ends
  // normally. In the long hint 11 characters of text and 244 a's make up the 255 that are kept.
  const std::vector<SameCase> same = {
      {Job::mergeHints, "asphints.tab", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::mergeHints, "asphints.tab", "a CR alone ends the skipped header", replaceFirst("\r\n", "\r"), unchanged()},
      {Job::mergeHints, "asphints.tab", "a CR alone ends the file",
       [](const std::string& text) { return text.substr(0, text.size() - 1) + kCtrlZ + "x\ry"; }, unchanged()},
      {Job::mergeHints, "asphints.tab", "Ctrl-Z between rows", ctrlZBefore("kSoilPatchLatitude_rad", "\r\r"),
       cutBefore("kSoilPatchLatitude_rad")},
      {Job::mergeHints, "asphints.tab", "a NUL in a hint", replaceFirst("in square", "in" + kNul + "square"),
       replaceFirst("in square", "in~square"), '~'},
      {Job::mergeHints, "asphints.tab", "a 10,000-character hint",
       replaceFirst("The area of", "The area of" + repeated(9989, 'a')),
       replaceFirst("The area of", "The area of" + repeated(255 - 11, 'a'))},
      {Job::helpFile, "asphints.tab", "LF line ends only", lineEnds("\n"), unchanged()},
      {Job::helpFile, "asphints.tab", "Ctrl-Z between rows", ctrlZBefore("kSoilPatchLatitude_rad", "\r\r"),
       cutBefore("kSoilPatchLatitude_rad")},
      {Job::helpFile, "asphints.tab", "a NUL in a name", replaceFirst("Area of soil patch", "Area" + kNul + "of soil patch"),
       replaceFirst("Area of soil patch", "Area~of soil patch"), '~'},
      {Job::helpFile, "asphints.tab", "a 10,000-character name", replaceFirst("Soil patch name", kLongName),
       replaceFirst("Soil patch name", kLongName.substr(0, 255))},
  };
  for (const auto& c : same) runSameCase(c);

  // The first row's hint ends at a CR that the next row's FieldID follows.
  const std::vector<ErrorCase> errors = {
      {Job::mergeHints, "asphints.tab", "a CR without LF", replaceNth("\r\n", 2, "\r"),
       "mervox-cli: asphints.tab:2: Problem in file input.\n"},
      {Job::helpFile, "asphints.tab", "a CR without LF", replaceNth("\r\n", 2, "\r"),
       "mervox-cli: asphints.tab:2: Problem in file input.\n"},
  };
  // Neither case lists an output. For help-file this means that the hints are read before
  // asphelp.rtf is created, whereas an error in groups.tab comes later and leaves a short
  // document.
  for (const auto& c : errors) runErrorCase(c);
}

}  // namespace
}  // namespace mervox::faults

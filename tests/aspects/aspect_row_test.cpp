// The aspects row reader against the reference row reader, on rows that take
// the reader's quick way for plain columns and rows whose awkward columns it
// hands to the general reads: both give the same record and end at the same
// place, or raise the same error at the same line.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "aspects/aspect_row.h"
#include "aspects/aspects_loader.h"
#include "reference_aspect_row.h"
#include "support/test_support.h"
#include "textio/error.h"

namespace mervox {
namespace {

// Columns 1 to 18 of a row with the given name, first bound and first integer.
std::string columns(const std::string& name = "\"Water\"", const std::string& bound = "0",
                    const std::string& integer = "1") {
  // The integer goes into column 3, the field type, and the bound into column 9, the first of set
  // 0. The text ends in a tab, so whatever a case appends is read from column 19, the key of set
  // 1.
  return "kSoilPatchWater\t" + name + "\t" + integer + "\t2\t10\t-1\t12\t0\t" + bound +
         "\tMAX\t1.25\tPI*2\t3\t-1\tTRUE\tFALSE\tsoilPatch.water\t2\t";
}
// Ten columns of an extra set: the key 7, four units, four bounds and the closing integer 4. There
// is no tab at either end, so cases put their own between sets; three sets fill columns 19 to 48.
const std::string kSet = "7\t21\t22\t-1\t0\t0.0\t1.125\t1E3\t0.0012345\t4";

struct Case {
  std::string name;
  std::string text;   // the row and whatever follows it
  std::string error;  // the error the row raises, or empty
};

// GoogleTest finds this overload by the argument's type and prints the case's name; without it, a
// failure would show the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct Outcome {
  std::string error;
  int line = 0;
};

class AspectRow : public testing::TestWithParam<Case> {};

// With "." and with "," as the decimal separator.
TEST_P(AspectRow, MatchesTheReferenceReader) {
  const Case& c = GetParam();
  // The expected error of a case holds for both separators: a bound of set 0 that does not parse
  // with the current one, such as 1.25 under a comma, becomes 0 and raises nothing.
  for (std::string_view separator : {".", ","}) {
    SCOPED_TRACE(separator);
    TextReader f("aspects.tab", c.text), plain("aspects.tab", c.text);
    AspectTable table(f.text());
    std::string scratch;
    HbAspect& record = table.add(0);
    Outcome read, expected;
    fuzz::ReferenceRow row;
    try {
      // 5000 is the field ID to store in the record. The reference reader is given none, which is
      // why the ID is checked on its own at the end.
      readAspectRow(record, f, 5000, table, scratch, separator);
    } catch (const Error& e) {
      read = {e.message(), e.line()};
    }
    try {
      row = fuzz::referenceAspectRow(plain, separator);
    } catch (const Error& e) {
      expected = {e.message(), e.line()};
    }
    // The reference is held against the case first and the reader against the reference after
    // that, so an error that both get wrong still shows.
    EXPECT_EQ(expected.error, c.error);
    EXPECT_EQ(read.error, expected.error);
    EXPECT_EQ(read.line, expected.line);
    if (!expected.error.empty()) continue;
    // The next row is read from where this one stops, so a right record with a wrong end position
    // would still spoil the row after it.
    EXPECT_EQ(f.position(), plain.position());
    EXPECT_TRUE(fuzz::sameRow(record, row)) << row.fieldIDName << " / " << record.fieldIDName;
    EXPECT_EQ(record.fieldID, 5000);
  }
}

const std::string kNext = "kNext\t";
const std::string kBadNumber = "Invalid numeric input";
// Nothing follows the colon because the text of these cases ends in column 9. The bounds and
// integers missing after it raise nothing; the first flag, column 15, is the first to fail.
const std::string kEmptyBoolean = "Improper file format for boolean in A; got: ";
// The key 65536 wraps to 0 in 16 bits, and 00 and -0 are 0 as well, so these keys end the row. A
// real of 65 ones is beyond a float, while 62 zeros and 123, also 65 characters, raise nothing:
// length alone is no error. A float holds whole numbers exactly up to 2^24 = 16777216, so 16777217
// must be rounded. A line feed in the name ends that column, so b lands in column 3 and fails as a
// number.
INSTANTIATE_TEST_SUITE_P(
    Rows, AspectRow,
    testing::Values(
        Case{"no extra set", columns() + "0\r\n" + kNext, ""},
        Case{"no extra set, text after the key", columns() + "0\t\t\tjunk\r\n" + kNext, ""},
        Case{"no extra set, line feeds", columns() + "0\n" + kNext, ""},
        Case{"the last row without a line end", columns() + "0", ""},
        Case{"a key of two zeros", columns() + "00\r\n", ""},
        Case{"a key that wraps to zero", columns() + "65536\r\n", ""},
        Case{"one extra set", columns() + kSet + "\t0\r\n" + kNext, ""},
        Case{"three extra sets", columns() + kSet + "\t" + kSet + "\t" + kSet + "\r\n" + kNext, ""},
        Case{"three extra sets, line feeds", columns() + kSet + "\t" + kSet + "\t" + kSet + "\n" + kNext, ""},
        Case{"three extra sets and a tab", columns() + kSet + "\t" + kSet + "\t" + kSet + "\tmore\r\n", ""},
        Case{"three extra sets at the end", columns() + kSet + "\t" + kSet + "\t" + kSet, ""},
        Case{"three extra sets, a bare line feed", columns() + kSet + "\t" + kSet + "\t" + kSet + "\n\r\n", ""},
        Case{"a name without quotes", columns("Water") + "0\r\n", ""},
        Case{"a name with an opening quote only", columns("\"Water") + "0\r\n", ""},
        Case{"a name with a closing quote only", columns("Water\"") + "0\r\n", ""},
        Case{"a name that is a quote", columns("\"") + "0\r\n", ""},
        Case{"an apostrophe", columns("\"it's\"") + "0\r\n", ""},
        Case{"a long name", columns(std::string(79, 'a') + "'b") + "0\r\n", ""},
        Case{"a name of 300", columns(std::string(300, 'n')) + "0\r\n", ""},
        Case{"quotes inside a name", columns("\"a\"\"b\"") + "0\r\n", ""},
        Case{"a line feed in a name", columns("a\nb") + "0\r\n", kBadNumber},
        Case{"a padded bound", columns("x", " 1.5 ") + "0\r\n", ""},
        Case{"a bound with a comma", columns("x", "1,5") + "0\r\n", ""},
        Case{"a keyword bound", columns("x", "FLT_MIN") + "0\r\n", ""},
        Case{"a junk bound", columns("x", "abc") + "0\r\n", ""},
        Case{"a quoted bound", columns("x", "\"1.5\"") + "0\r\n", ""},
        Case{"a negative integer", columns("x", "0", "-32768") + "0\r\n", ""},
        Case{"an integer that wraps", columns("x", "0", "70000") + "0\r\n", ""},
        Case{"nine digits", columns("x", "0", "123456789") + "0\r\n", ""},
        Case{"ten digits", columns("x", "0", "1234567890") + "0\r\n", ""},
        Case{"a plus sign", columns("x", "0", "+1") + "0\r\n", ""},
        Case{"a hex integer", columns("x", "0", "$1F") + "0\r\n", ""},
        Case{"an empty integer", columns("x", "0", "") + "0\r\n", kBadNumber},
        Case{"a blank after an integer", columns("x", "0", "1 ") + "0\r\n", ""},
        Case{"a real with a sign and exponent", columns() + "7\t1\t2\t3\t4\t-2.5E-3\t0.\t5\t1e10\t4\t0\r\n", ""},
        Case{"a real of 65 characters", columns() + "7\t1\t2\t3\t4\t" + std::string(65, '1') + "\t0\t0\t0\t4\t0\r\n",
             kBadNumber},
        Case{"a real cut after 64 characters", columns() + "7\t1\t2\t3\t4\t" + std::string(62, '0') + "123\t0\t0\t0\t4\t0\r\n",
             ""},
        Case{"a real with a plus sign", columns() + "7\t1\t2\t3\t4\t+2.5\t0\t0\t0\t4\t0\r\n", ""},
        Case{"an exponent without digits", columns() + "7\t1\t2\t3\t4\t1E\t0\t0\t0\t4\t0\r\n", kBadNumber},
        Case{"a blank after a real", columns() + "7\t1\t2\t3\t4\t1.5 \t0\t0\t0\t4\t0\r\n", ""},
        Case{"a real of 64 characters", columns() + "7\t1\t2\t3\t4\t0." + std::string(62, '0') + "\t0\t0\t0\t4\t0\r\n",
             ""},
        Case{"a junk real", columns() + "7\t1\t2\t3\t4\t1x\t0\t0\t0\t4\t0\r\n", kBadNumber},
        Case{"lower-case Boolean", "kA\tA\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t1\t1\ttrue\tFALSE\ta.b\t1\t0\r\n",
             "Improper file format for boolean in A; got: true"},
        Case{"a carriage return alone", columns() + "0\rX", ""},
        Case{"a carriage return in the last column", columns() + kSet + "\t" + kSet + "\t" + kSet + "\rX",
             "Problem in file input"},
        Case{"an extra set ended early", columns() + "7\t21\t22\t-1\t0\t0.0\t1.125\t1E3\t0.0012345\t4\r\n0\r\n", ""},
        Case{"a key before a line end", columns() + "7\r\n21\t22\t-1\t0\t0.0\t1.125\t1E3\t0.0012345\t4\t0\r\n", ""},
        Case{"a transfer type before the line end", columns().substr(0, columns().size() - 1) + "\r\n0\r\n", ""},
        // The borders of the quick forms: short codes, bound keywords, plain decimals.
        Case{"a code of minus zero", columns("x", "0", "-0") + "0\r\n", ""},
        Case{"a code of two digits and a sign", columns("x", "0", "-12") + "0\r\n", ""},
        Case{"a code of three digits", columns("x", "0", "123") + "0\r\n", ""},
        Case{"a code of a lone minus", columns("x", "0", "-") + "0\r\n", kBadNumber},
        Case{"a negative key", columns() + "-5\t1\t2\t3\t4\t5\t6\t7\t8\t9\t0\r\n", ""},
        Case{"a key of minus zero", columns() + "-0\tjunk\r\n", ""},
        Case{"a key of zero before a tab and a line feed", columns() + "0\t\n" + kNext, ""},
        Case{"a keyword bound with more after it", columns("x", "MAXX") + "0\r\n", ""},
        Case{"a keyword bound and a blank", columns("x", "MIN ") + "0\r\n", ""},
        Case{"a keyword bound cut short", columns("x", "PI*") + "0\r\n", ""},
        Case{"a keyword bound with a digit more", columns("x", "PI*22") + "0\r\n", ""},
        Case{"a keyword bound at the end of the text", "kA\tA\t1\t1\t1\t1\t1\t1\tMAX", kEmptyBoolean},
        Case{"a lone M at the end of the text", "kA\tA\t1\t1\t1\t1\t1\t1\tM", kEmptyBoolean},
        Case{"a bound of 2^24", columns("x", "16777216") + "0\r\n", ""},
        Case{"a bound just above 2^24", columns("x", "16777217") + "0\r\n", ""},
        Case{"a bound of nine digits after the point", columns("x", "0.123456789") + "0\r\n", ""},
        Case{"a bound of ten digits", columns("x", "1234567891") + "0\r\n", ""},
        Case{"a bound with an exponent", columns("x", "25E-1") + "0\r\n", ""},
        Case{"reals with exponents", columns() + "7\t1\t2\t3\t4\t1E+3\t1e-3\t0E5\t1.5E2\t4\t0\r\n", ""},
        Case{"a real with a large exponent", columns() + "7\t1\t2\t3\t4\t1E38\t2.5E-40\t1E-45\t1E10\t4\t0\r\n", ""},
        Case{"a real too large", columns() + "7\t1\t2\t3\t4\t1E39\t0\t0\t0\t4\t0\r\n", kBadNumber},
        Case{"an exponent without its digits", columns() + "7\t1\t2\t3\t4\t1E+\t0\t0\t0\t4\t0\r\n", kBadNumber},
        Case{"a real of a lone point", columns() + "7\t1\t2\t3\t4\t.\t0\t0\t0\t4\t0\r\n", kBadNumber},
        Case{"reals of a point and a digit", columns() + "7\t1\t2\t3\t4\t.5\t5.\t-.5\t-0.0\t4\t0\r\n", ""},
        Case{"a real of many digits", columns() + "7\t1\t2\t3\t4\t123456789012\t0.1000000001\t0\t0\t4\t0\r\n",
             ""},
        Case{"a real at a line end", columns() + "7\t1\t2\t3\t4\t1.5\r\n2.5\t3.5\t4.5\t4\t0\r\n", ""}),
    [](const testing::TestParamInfo<Case>& info) {
      // GoogleTest accepts letters, digits and underscores in a test name and wants no two alike,
      // so case names must differ in more than punctuation: "a bound of 2^24" becomes
      // a_bound_of_2_24.
      std::string name;
      // isalnum is undefined for a negative char, hence the cast.
      for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A watch that keeps what the row reader tells it.
struct KeptPlaces {
  static constexpr bool kWatches = true;
  // Asks for every column, whatever its number; the tests count on it when they find a column by
  // its index.
  bool wants(int) const { return true; }
  void column(const ColumnPlace& place) { columns.push_back(place); }
  void row(const HbAspect&, const RowPlace& place) { rows.push_back(place); }
  // Packs message, line and row start into one string that a test can compare whole. The last
  // argument is left as the caller set it; the answer just says whether to read on.
  bool resumesAfter(const Error& e, std::size_t rowStart, std::size_t&) {
    errors.push_back(e.message() + " @" + std::to_string(e.line()) + " row at " + std::to_string(rowStart));
    return resumes;
  }
  // The columns of all rows in one run, with no mark between rows. After rows of 19 and 48
  // columns, the third row starts at index 67.
  std::vector<ColumnPlace> columns;
  std::vector<RowPlace> rows;
  std::vector<std::string> errors;
  bool resumes = false;
};

// The rows of text as a watching reader reads them, with "." as the separator.
AspectList readWatched(const std::string& text, KeptPlaces& watch) {
  // The reader ends with this function while the list is used after it, so the tests take the
  // file's bytes from list.tableOf(0).text(). No header is skipped: the first row starts at byte
  // 0.
  TextReader f("aspects.tab", text);
  AspectList list;
  readAspectRows(f, list, ".", watch);
  return list;
}

// The three rows end in different ways: at a key of zero with text after it, at the line end that
// closes a third extra set, and at the end of the text.
TEST(AspectRowWatch, SeesEachColumnsBytesAndWhatEndedThem) {
  const std::string first = columns() + "0\tjunk\r\n";
  const std::string second = columns("\"W\"\"x\"", "") + kSet + "\t" + kSet + "\t" + kSet + "\r\n";
  const std::string text = first + second + columns() + "0";
  KeptPlaces watch;
  const AspectList list = readWatched(text, watch);
  ASSERT_EQ(list.size(), 3u);
  ASSERT_EQ(watch.rows.size(), 3u);
  EXPECT_EQ(watch.rows[0].lastColumn, 19);
  EXPECT_EQ(watch.rows[1].lastColumn, 48);
  // The text skipped after a key of zero belongs to its row, so the end lies past junk and the
  // line end, where the next row starts.
  EXPECT_EQ(watch.rows[0].end, first.size());
  EXPECT_EQ(watch.rows[1].start, first.size());
  EXPECT_EQ(watch.rows[2].end, text.size());
  ASSERT_EQ(watch.columns.size(), 19u + 48u + 19u);
  // Turns the index back into a column number within its row: 18 gives 19, 19 gives 1, 66 gives 48
  // and 67 gives 1.
  for (std::size_t i = 0; i < watch.columns.size(); ++i)
    EXPECT_EQ(watch.columns[i].column, static_cast<int>(i < 19 ? i + 1 : i < 67 ? i - 18 : i - 66)) << i;
  const FileText& file = *list.tableOf(0).text();
  struct Case {
    std::size_t at;
    std::string bytes;
    ColumnEnd ended;
  };
  // Each index is the start of a row plus the column number less one: 19 + 8 is column 9 of the
  // second row, left empty there. The last entry is a zero key too, but the end of the text is
  // reported for it.
  const Case cases[] = {
      {0, "kSoilPatchWater", ColumnEnd::tab}, {18, "0", ColumnEnd::keyOfZero},  // the rest of its line, "\tjunk\r\n",
                                                                                // is skipped
      {19 + 1, "\"W\"\"x\"", ColumnEnd::tab},                                   // double quotes and all
      {19 + 8, "", ColumnEnd::tab},                                             // an empty bound
      {19 + 9, "MAX", ColumnEnd::tab},        {19 + 47, "4", ColumnEnd::lineEnd}, {67 + 18, "0", ColumnEnd::textEnd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(columnBytes(file, watch.columns[c.at]), c.bytes) << c.at;
    EXPECT_EQ(watch.columns[c.at].ended, c.ended) << c.at;
  }
  EXPECT_EQ(watch.columns[0].start, 0u);
  EXPECT_EQ(watch.columns[19].start, first.size());
}

// A numeric read passes over empty columns and line ends: its bytes hold them.
TEST(AspectRowWatch, ANumericColumnsBytesStartWhereItsReadStarted) {
  // The tab after the transfer type is replaced by a line end. The next line opens with a tab,
  // which makes an empty column before the key 0.
  const std::string text = columns().substr(0, columns().size() - 1) + "\r\n\t0\r\n";
  KeptPlaces watch;
  const AspectList list = readWatched(text, watch);
  ASSERT_EQ(watch.columns.size(), 19u);
  const FileText& file = *list.tableOf(0).text();
  EXPECT_EQ(columnBytes(file, watch.columns[17]), "2");  // the transfer type, ended by its line end
  EXPECT_EQ(watch.columns[17].ended, ColumnEnd::lineEnd);
  EXPECT_EQ(columnBytes(file, watch.columns[18]), "\t0");  // the key, read past an empty column
  EXPECT_EQ(watch.columns[18].ended, ColumnEnd::keyOfZero);
}

// The loader's errors end the reading; a watch may instead drop the failing
// row and read on from the line after the one the row starts in: a row of
// too few columns, whose reading fails in the next line, leaves that line to
// be read as a row.
TEST(AspectRowWatch, AWatchMayReadOnFromTheLineAfterTheFailingRowsOwn) {
  // Of six lines, 1, 3 and 5 fail. The good ones carry their line number as field type, which
  // shows below which rows were kept.
  const std::string first = columns("x", "0", "one") + "0\r\n";
  const std::string second = columns("x", "0", "2") + "0\r\n", shortRow = "kA\tA\t1\t1\r\n";
  const std::string fourth = columns("x", "0", "4") + "0\r\n";
  const std::string text = first + second + shortRow + fourth + "kA\tA\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t1\t1\ttrue\r\n" +
                           columns("x", "0", "6") + "0\r\n";
  KeptPlaces stops;
  EXPECT_EQ(test::errorOf([&] { readWatched(text, stops); }), "Invalid numeric input @aspects.tab");
  KeptPlaces readsOn;
  readsOn.resumes = true;
  const AspectList list = readWatched(text, readsOn);
  const std::size_t third = first.size() + second.size(), fifth = third + shortRow.size() + fourth.size();
  EXPECT_EQ(readsOn.errors,
            (std::vector<std::string>{
                "Invalid numeric input @1 row at 0", "Invalid numeric input @4 row at " + std::to_string(third),
                "Improper file format for boolean in A; got: true @5 row at " + std::to_string(fifth)}));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].fieldType, 2);
  // The line that the short row's read ran into is read again from its start and gives a full
  // record.
  EXPECT_EQ(list[1].fieldType, 4);
  EXPECT_EQ(list[2].fieldType, 6);
  EXPECT_EQ(list[2].fieldID, 5002);
}

}  // namespace
}  // namespace mervox

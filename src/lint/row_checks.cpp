/*
 * Checks each row of the table against what the reading and the code generation make of it, and
 * turns every difference into a finding. While a row is read, wants() and column() record in
 * places_ where its columns lie; row() then compares those bytes with the finished aspect record.
 * When a row's reading fails, resumesAfter() explains the error from the raw bytes, counts the row
 * as dropped and tells the reader whether to go on. places_ is not cleared between rows, so an
 * entry counts only once the current row has set it.
 */
#include "lint/row_checks.h"

#include <array>

#include "aspects/object_types.h"
#include "lint/lint_rules.h"
#include "textio/error.h"
#include "textio/number_text.h"
#include "textio/text_routines.h"

namespace mervox {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The names of the columns, made once: "column 9 (bound 1 of set 0)".
const std::string& nameOf(int column) {
  // Index 0 stays empty, so that columns keep their numbers from 1 on. The index is not checked:
  // column must lie in 0 to kMostColumns.
  static const std::array<std::string, kMostColumns + 1> names = [] {
    std::array<std::string, kMostColumns + 1> all;
    for (int c = 1; c <= kMostColumns; ++c) all[c] = columnName(c);
    return all;
  }();
  return names[column];
}

// The columns read as integers: the codes, the units and closing integers of
// the sets, and the keys of sets 1 to 3.
bool isIntegerColumn(int column) {
  if (column == kFieldTypeColumn || column == kIndexTypeColumn || column == kExtraCodeColumn ||
      column == kTransferTypeColumn || column == setCodeColumn(0))
    return true;
  if (column >= unitColumn(0, 0) && column <= unitColumn(0, 3)) return true;
  // The pattern of ten columns a set begins at keyColumn(1); before it the remainder below would
  // mean nothing.
  if (column < keyColumn(1)) return false;
  // Ten columns make a set: keyColumn(1) + 13 gives place 3, a unit of set 2, and keyColumn(1) +
  // 16 gives place 6, one of its bounds.
  const int place = (column - keyColumn(1)) % 10;  // key, four units, four bounds, closing integer
  return place <= 4 || place == 9;
}

// The bounds of sets 1 to 3, read as reals.
bool isRealColumn(int column) {
  if (column < keyColumn(1)) return false;
  const int place = (column - keyColumn(1)) % 10;
  return place >= 5 && place <= 8;
}

constexpr std::string_view kBooleanError = "Improper file format for boolean in ";

// Errors are told apart by their message. The boolean one is matched by its beginning only, as its
// end varies; nullptr means an error that resumesAfter() does not take.
const DiagnosticRule* ruleOfReadError(const Error& error) {
  if (error.message() == kInvalidNumericInput) return &kInvalidNumberRule;
  if (error.message() == kProblemInFileInput) return &kLoneCarriageReturnRule;
  if (error.message().starts_with(kBooleanError)) return &kInvalidBooleanRule;
  return nullptr;
}

// Why a number text does not read.
std::string notANumber(std::string_view text, bool real) {
  if (real) {
    if (parseRealText(text).status == RealText::overflow)
      return quoted(text) + " is beyond the range of single precision";
  } else {
    // One sign is passed over, and at least one digit must follow: "99999999999" is out of range,
    // while "-" and "12x" are no numbers.
    const std::size_t digits = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    if (text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string_view::npos)
      return quoted(text) + " is beyond the 32 bits of an integer";
  }
  return quoted(text) + " is not a number";
}

}  // namespace

// The separator is kept as a view and the findings as a reference, so both must outlive this
// object.
RowChecks::RowChecks(std::shared_ptr<const FileText> file, std::string_view separator, DiagnosticList& findings)
    : file_(std::move(file)), separator_(separator), findings_(findings) {}

int RowChecks::lineAt(std::size_t pos) {
  if (!lines_) lines_.emplace(file());
  return lines_->lineAt(pos);
}

std::size_t RowChecks::numberStart(int column) const {
  const ColumnPlace& place = places_[column];
  const char* const bytes = file().data();
  // Bytes up to 32 include tabs and line ends, so the number may stand on a later line than the
  // column's start. The cast keeps bytes from 128 up, negative where char is signed, from passing
  // as blanks. A column of blanks alone gives its end.
  std::size_t at = place.start;
  while (at < place.end && static_cast<unsigned char>(bytes[at]) <= 32) ++at;
  return at;
}

int RowChecks::columnsOnOwnLine(std::size_t rowStart) const {
  const char* const bytes = file().data();
  // Two tabs part three columns, so the count starts at 1; an empty line has one column too.
  int columns = 1;
  for (std::size_t i = rowStart; i < file().end() && !endsCountedLine(bytes, i); ++i) columns += bytes[i] == '\t';
  return columns;
}

void RowChecks::row(const HbAspect& aspect, const RowPlace& place) {
  checkTexts(aspect);
  // The last column is passed on because entries of places_ beyond it may belong to an earlier
  // row.
  checkIntegers(place.lastColumn);
  checkBounds(aspect);
  checkColumnCount(place);
}

void RowChecks::checkTexts(const HbAspect& aspect) {
  for (int column : {kFieldIDColumn, kNameColumn, kFieldAccessColumn}) {
    const std::string_view bytes = bytesOf(column);
    const std::size_t start = places_[column].start;
    // The text as the field reader gives it before its cut at 255 characters:
    // a text wrapped whole in double quotes is what they hold.
    std::string gathered;
    std::string_view whole = bytes;
    if (bytes.find('"') != std::string_view::npos) {
      if (!dropsInnerQuotes(bytes)) {
        whole = bytes.substr(1, bytes.size() - 2);
      } else {
        // The text is kept in gathered, declared outside this block, because whole views it until
        // the end of the loop's turn.
        gathered = withoutQuotes(bytes);
        whole = gathered;
        add(start, kQuotesDroppedRule,
            nameOf(column) + ": the double quotes in " + quoted(bytes) + " are dropped: it is read as " +
                quoted(whole.substr(0, 255)));
      }
    }
    if (whole.size() > 255)
      add(start, kTextCutAt255Rule,
          nameOf(column) + " is cut to 255 characters: " + quoted(whole.substr(255)) + " is dropped");
    // The cuts follow each other: a field ID of 300 characters gives one finding for the last 45
    // and a second for characters 81 to 255.
    const std::string_view text = whole.substr(0, 255);
    if (column != kNameColumn) {
      if (text.size() > 80)
        add(start, kTextCutAt80Rule,
            nameOf(column) + " is cut to 80 characters: " + quoted(text.substr(80)) + " is dropped");
      continue;
    }
    // The name is stored with its apostrophes doubled, cut to 80 characters
    // before and after: what of it does the stored name not hold?
    std::size_t kept = 0;
    // Counts the length in the stored form. With 79 letters, an apostrophe and a stored name of
    // 80, the apostrophe brings the size to 81 and the loop stops at 79 kept: an apostrophe stored
    // only by half counts as dropped.
    std::size_t size = 0;
    for (char c : text) {
      size += c == '\'' ? 2 : 1;
      if (size > aspect.aspectName.size()) break;
      ++kept;
    }
    if (kept < text.size())
      add(start, kTextCutAt80Rule,
          nameOf(column) + " is cut to 80 characters, its apostrophes doubled: " + quoted(text.substr(kept)) +
              " is dropped");
  }
}

void RowChecks::checkIntegers(int lastColumn) {
  // Worked out once for all columns, as the loop below runs for every row.
  static const std::array<bool, kMostColumns + 1> integers = [] {
    std::array<bool, kMostColumns + 1> all{};
    for (int c = 1; c <= kMostColumns; ++c) all[c] = isIntegerColumn(c);
    return all;
  }();
  for (int column = kFieldTypeColumn; column <= lastColumn; ++column) {
    // A text of four characters or fewer lies within the range.
    if (!integers[column] || places_[column].end - places_[column].start < 5) continue;
    const std::string_view bytes = bytesOf(column);
    // Only the low 16 bits are kept, read as a signed number: 40000 becomes 40000 - 65536 =
    // -25536, and 65536 becomes 0.
    if (const std::optional<std::int32_t> value = wrappingInteger(bytes))
      add(numberStart(column), kIntegerWrapsRule,
          nameOf(column) + ": " + quoted(numberText(bytes, 32)) + " is outside -32768 to 32767 and becomes " +
              std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(*value & 0xFFFF))));
  }
}

void RowChecks::checkBounds(const HbAspect& aspect) {
  // The bounds of set 0 are texts converted with the separator, so they can fail to convert; those
  // of the later sets were already read as numbers and need only the check of their writing.
  for (int k = 0; k < 4; ++k) {
    const int column = boundColumn(0, k);
    const std::string_view bytes = bytesOf(column);
    std::string unquoted;
    // The assignment yields unquoted itself and not a temporary, so the view stays valid for the
    // rest of the turn.
    const std::string_view text = bytes.find('"') == std::string_view::npos ? bytes : (unquoted = withoutQuotes(bytes));
    if (std::optional<std::string> problem = boundProblem(text.substr(0, 255), separator_)) {
      add(places_[column].start, kBoundNotConvertedRule, nameOf(column) + ": " + *problem);
      // A bound that did not convert has no value of its own to compare with its written form.
      continue;
    }
    checkWritten(column, aspect.unitSets[0].bounds[k]);
  }
  for (int set = 1; set < aspect.unitSetCount; ++set)
    for (int k = 0; k < 4; ++k) checkWritten(boundColumn(set, k), aspect.unitSets[set].bounds[k]);
}

// Reports a bound whose text in the generated units differs from the table's; a null result of
// otherwise() means there is nothing to report.
void RowChecks::checkWritten(int column, float value) {
  const std::string* written = written_.otherwise(value);
  if (written == nullptr) return;
  const bool real = isRealColumn(column);
  std::string_view bytes = bytesOf(column);
  // The text as the table gives it: a bound of set 0 is a whole field, the
  // others are numbers.
  std::string unquoted;
  if (real) {
    bytes = numberText(bytes, 64);
  } else {
    if (bytes.find('"') != std::string_view::npos) bytes = unquoted = withoutQuotes(bytes);
    bytes = blankTrimmed(bytes);
  }
  // Built in a member so that its buffer is used again from one finding to the next.
  text_.assign(nameOf(column))
      .append(": \"")
      .append(bytes)
      .append("\" is written as ")
      .append(*written)
      .append(" in the units");
  add(real ? numberStart(column) : places_[column].start,
      *written == "0.0" ? kBoundWrittenAsZeroRule : kBoundWrittenOtherwiseRule, text_);
}

void RowChecks::checkColumnCount(const RowPlace& place) {
  const char* const bytes = file().data();
  // Looks for the first column that was taken from a later line. The field ID is left out, as the
  // row starts with it.
  for (int column = kNameColumn; column <= place.lastColumn; ++column) {
    const ColumnPlace& at = places_[column];
    // The column before ended at a line end, or this numeric read passed over one.
    bool later = at.start > place.start && isLineEnd(bytes[at.start - 1]);
    // A numeric read passes over line ends as blanks, so one may also lie inside the column,
    // between its start and its number.
    if (!later && (isIntegerColumn(column) || isRealColumn(column))) {
      const std::size_t number = numberStart(column);
      for (std::size_t i = at.start; i < number && !later; ++i) later = isLineEnd(bytes[i]);
    }
    if (!later) continue;
    // For a number this is the line of its first character, which may lie several blank lines
    // further on.
    const std::size_t from = isIntegerColumn(column) || isRealColumn(column) ? numberStart(column) : at.start;
    add(place.start, kTooFewColumnsRule,
        "the row's line ends after column " + std::to_string(columnsOnOwnLine(place.start)) + ": the reading takes " +
            nameOf(column) + " and the columns after it from " + lineName(from));
    // One finding is enough: the columns after this one lie on later lines as well.
    return;
  }
  // A tab after the last column means that its line goes on. This is reached only when no column
  // came from a later line, so a row gets at most one of the two findings.
  if (place.lastColumn == kMostColumns && places_[kMostColumns].ended == ColumnEnd::tab)
    add(place.start, kTooManyColumnsRule,
        "the row has more than " + std::to_string(kMostColumns) + " columns: the rest of its line, from column " +
            std::to_string(kMostColumns + 1) + " on, is read as the next row");
}

// Returns false, with nothing counted or reported, for an error it does not know. Otherwise the
// row is dropped and gets one finding. next must be past the first byte, as the byte before it is
// read.
bool RowChecks::resumesAfter(const Error& error, std::size_t rowStart, std::size_t& next) {
  const DiagnosticRule* rule = ruleOfReadError(error);
  if (rule == nullptr) return false;
  const char* const bytes = file().data();
  // The row's object type, as its field ID gives it.
  HbAspect row;
  std::size_t idEnd = rowStart;
  while (idEnd < file().end() && bytes[idEnd] != '\t' && !isLineEnd(bytes[idEnd])) ++idEnd;
  // The row was never finished, so a record with just the field ID is made here to ask for its
  // object type.
  row.fieldIDName = std::string_view(bytes + rowStart, idEnd - rowStart);
  ++dropped_.count;
  // One bit for each object type met: type 3 sets the value 8. The shift needs a type from 0 to
  // 31.
  dropped_.objectTypes |= std::uint32_t{1} << objectTypeForAspect(row);
  if (rule == &kLoneCarriageReturnRule) {
    // The text after a lone carriage return is the rest of the row, not a row
    // of its own: the reading goes on after the next CR LF or line feed.
    while (next < file().end() && bytes[next - 1] != '\n') ++next;
  }
  const std::string stops = "code generation stops here with " + quoted(error.message());
  const int rowLine = lineAt(rowStart);
  if (error.line() > rowLine) {
    // The reading ran on past the row's own line.
    bool blank = true;
    // An empty line leaves the loop at once and counts as blank too.
    for (std::size_t i = rowStart; i < file().end() && !endsCountedLine(bytes, i) && blank; ++i)
      blank = bytes[i] == ' ' || bytes[i] == '\t';
    const std::size_t end = file().end();
    const bool atEnd = error.line() == lineAt(end) && (end == 0 || isLineEnd(bytes[end - 1]));
    std::string text = blank ? "the line is blank, and is read as an aspect row"
                             : "the row's line ends after column " + std::to_string(columnsOnOwnLine(rowStart));
    text += ": its reading goes on ";
    text += atEnd ? "to the end of the table" : "into line " + std::to_string(error.line());
    add(rowStart, *rule, text + ", where code generation stops with " + quoted(error.message()));
    return true;
  }
  // The failing column starts where the one before it ended.
  std::size_t start = rowStart;
  // Worked out from the column before, since places_[reading_] may still hold the place from an
  // earlier row.
  if (reading_ > kFieldIDColumn) {
    const ColumnPlace& before = places_[reading_ - 1];
    start = before.end;
    if (before.ended == ColumnEnd::tab) start += 1;
    // The recorded end leaves out what ended the column: with CR LF at 40 and 41, the next column
    // starts at 42, after a single line end character at 41.
    if (before.ended == ColumnEnd::lineEnd) start += bytes[start] == '\r' && bytes[start + 1] == '\n' ? 2 : 1;
  }
  std::size_t stop = start;
  while (stop < file().end() && bytes[stop] != '\t' && !isLineEnd(bytes[stop])) ++stop;
  const std::string_view bytesRead(bytes + start, stop - start);
  std::string why;
  if (rule == &kInvalidNumberRule) {
    why =
        notANumber(numberText(std::string_view(bytes + start, file().end() - start), isRealColumn(reading_) ? 64 : 32),
                   isRealColumn(reading_));
  } else if (rule == &kInvalidBooleanRule) {
    why = quoted(withoutQuotes(bytesRead)) + " is neither TRUE nor FALSE";
  } else {
    why = "a carriage return stands without the line feed after it";
  }
  // The finding stands at the row's start, not at the failing column, so its text has to name the
  // column.
  add(rowStart, *rule, nameOf(reading_) + ": " + why + ": " + stops);
  return true;
}

}  // namespace mervox

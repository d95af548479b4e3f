#include "lint/table_lint.h"

#include <array>

#include "aspects/aspect_row.h"
#include "aspects/bound_parser.h"
#include "aspects/format_bound.h"
#include "lint/code_lint.h"
#include "textio/number_text.h"

namespace mervox {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A bound text that parseBound turns into 0.0 although it is neither empty
// (or blank) nor a keyword: it is no number with the separator in force, or
// one out of the range of single precision.
std::optional<std::string> boundProblem(std::string_view text, std::string_view separator) {
  if (isBoundKeyword(text)) return std::nullopt;
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view number = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const RealText real = parseRealText(number, separator);
  if (real.status == RealText::ok) return std::nullopt;
  if (real.status == RealText::overflow)
    return quoted(text) + " is beyond the range of single precision and becomes 0.0";
  std::string problem = quoted(text) + " is not a number with the decimal separator " + quoted(separator) +
                        " in force, and becomes 0.0";
  for (std::string_view other : {".", ","}) {
    if (other == separator) continue;
    const RealText otherReal = parseRealText(number, other);
    if (otherReal.status == RealText::ok)
      return problem + " (with " + quoted(other) + " it would be " + formatBound(otherReal.value) + ")";
  }
  return problem;
}

// A text column of a row as the row reader read it: its text as the field
// reader gives it before the cut at 255 characters (double quotes dropped),
// and where it starts.
struct ColumnText {
  std::size_t start = 0;
  std::string_view whole;
  std::string gathered;  // the text without its double quotes, when it had any (whole views it)

  // What the field reader gives: at most 255 characters.
  std::string_view text() const { return whole.substr(0, 255); }
};

void readColumnText(const FileText& file, const ColumnPlace& place, ColumnText& column) {
  const std::string_view bytes = columnBytes(file, place);
  column.start = place.start;
  if (bytes.find('"') == std::string_view::npos) {
    column.whole = bytes;
    return;
  }
  column.gathered.clear();
  for (char c : bytes)
    if (c != '"') column.gathered += c;
  column.whole = column.gathered;
}

// The checks of the text columns of each row, made as the row reader reads
// the table: the columns whose texts loading cuts or converts are kept as
// the reader passes them, and looked at once their row has been read.
class RowTextChecks {
 public:
  static constexpr bool kWatches = true;

  RowTextChecks(std::shared_ptr<const FileText> file, std::string_view separator, DiagnosticList& findings)
      : file_(std::move(file)), separator_(separator), findings_(findings) {}

  bool wants(int column) const {
    return column == kFieldIDColumn || column == kNameColumn || column == kFieldAccessColumn ||
           (column >= boundColumn(0, 0) && column <= boundColumn(0, 3));
  }
  void column(const ColumnPlace& place) { places_[place.column] = place; }
  void row(const HbAspect& aspect, const RowPlace&) {
    checkText(kFieldIDColumn);
    checkCutTo80(text_);
    checkText(kNameColumn);
    checkStoredName(text_, aspect.aspectName);
    for (int k = 0; k < 4; ++k) {
      checkText(boundColumn(0, k));
      if (std::optional<std::string> problem = boundProblem(text_.text(), separator_))
        add(text_.start, columnName(boundColumn(0, k)) + ": " + *problem);
    }
    checkText(kFieldAccessColumn);
    checkCutTo80(text_);
  }
  bool resumesAfter(const Error&) { return false; }

 private:
  void add(std::size_t place, std::string text) { findings_.add(file_, place, std::move(text)); }

  // Takes the text of column into text_, and names what the field reader's
  // cut at 255 characters drops of it.
  void checkText(int column) {
    readColumnText(*file_, places_[column], text_);
    column_ = column;
    if (text_.whole.size() > 255)
      add(text_.start,
          columnName(column_) + " is cut to 255 characters: " + quoted(text_.whole.substr(255)) + " is dropped");
  }

  // What the record's cut at 80 characters drops of a text column.
  void checkCutTo80(const ColumnText& column) {
    if (column.text().size() <= 80) return;
    add(column.start,
        columnName(column_) + " is cut to 80 characters: " + quoted(column.text().substr(80)) + " is dropped");
  }

  // The name is stored with its apostrophes doubled, cut to 80 characters
  // before and after: what of it does the stored name not hold?
  void checkStoredName(const ColumnText& column, std::string_view stored) {
    const std::string_view text = column.text();
    std::size_t kept = 0;  // characters of the name that the stored text holds
    std::size_t size = 0;
    for (char c : text) {
      size += c == '\'' ? 2 : 1;
      if (size > stored.size()) break;
      ++kept;
    }
    if (kept == text.size()) return;
    add(column.start, columnName(column_) + " is cut to 80 characters, its apostrophes doubled: " +
                          quoted(text.substr(kept)) + " is dropped");
  }

  std::shared_ptr<const FileText> file_;
  std::string_view separator_;
  DiagnosticList& findings_;
  std::array<ColumnPlace, kFieldAccessColumn + 1> places_{};
  ColumnText text_;
  int column_ = 0;  // the column of text_
};

}  // namespace

std::optional<std::string> notEightBitText(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::string found;
  if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) found = "with the byte-order mark FF FE";
  if (bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) found = "with the byte-order mark FE FF";
  if (found.empty() && bytes.size() >= 2) {
    // Latin text in UTF-16 has a NUL in every other byte: look at its start.
    const std::size_t n = std::min<std::size_t>(bytes.size() / 2 * 2, 512);
    bool evenNul = true, oddNul = true;
    for (std::size_t i = 0; i < n; i += 2) {
      evenNul = evenNul && byte(i) == 0;
      oddNul = oddNul && byte(i + 1) == 0;
    }
    if (evenNul != oddNul) found = "with a NUL in every other byte";
  }
  if (found.empty()) return std::nullopt;
  return "the table is UTF-16 text (" + found +
         "), which reads as garbage: export it as tab-delimited text in an 8-bit encoding (such as Windows-1252 or "
         "ISO-8859-1), with CR LF line ends";
}

void lintAspectsTable(TextReader f, AspectList& aspects, std::string_view decimalSeparator,
                      DiagnosticList& findings) {
  const std::string_view bytes(f.text()->data(), f.text()->end());
  if (std::optional<std::string> encoding = notEightBitText(bytes)) {
    findings.add(f.text(), 0, *encoding);
    return;
  }
  aspects.clear();
  f.readWholeLine();
  RowTextChecks checks(f.text(), decimalSeparator, findings);
  readAspectRows(f, aspects, decimalSeparator, checks);
  lintGeneratedCode(aspects, f.text(), findings);
}

}  // namespace mervox

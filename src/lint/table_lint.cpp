#include "lint/table_lint.h"

#include "aspects/aspects_loader.h"
#include "codegen/format_bound.h"
#include "lint/code_lint.h"
#include "lint/row_texts.h"
#include "textio/number_text.h"

namespace mervox {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "column 9 (bound 1 of set 0)".
std::string boundColumn(std::size_t k) {
  return "column " + std::to_string(9 + k) + " (bound " + std::to_string(k + 1) + " of set 0)";
}

// A bound text that parseBound turns into 0.0 although it is neither empty
// (or blank) nor a keyword: it is no number with the separator in force, or
// one out of the range of single precision.
std::optional<std::string> boundProblem(std::string_view text, std::string_view separator) {
  static constexpr std::string_view kKeywords[] = {"MIN", "FLT_MIN", "MAX", "FLT_MAX", "PI*2"};
  for (std::string_view keyword : kKeywords)
    if (text == keyword) return std::nullopt;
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

// What the field reader's cut at 255 characters drops of a column.
void checkLongField(const std::shared_ptr<const FileText>& file, const ColumnText& column, std::string_view what,
                    DiagnosticList& findings) {
  if (column.whole.size() <= 255) return;
  findings.add(file, column.start,
               std::string(what) + " is cut to 255 characters: " + quoted(std::string_view(column.whole).substr(255)) +
                   " is dropped");
}

// What the record's cut at 80 characters drops of a text column.
void checkCutTo80(const std::shared_ptr<const FileText>& file, const ColumnText& column, std::string_view what,
                  DiagnosticList& findings) {
  if (column.text.size() <= 80) return;
  findings.add(file, column.start,
               std::string(what) + " is cut to 80 characters: " + quoted(column.text.substr(80)) + " is dropped");
}

// The name is stored with its apostrophes doubled, cut to 80 characters before
// and after: what of it does the stored name not hold?
void checkStoredName(const std::shared_ptr<const FileText>& file, const ColumnText& column, std::string_view stored,
                     DiagnosticList& findings) {
  std::size_t kept = 0;  // characters of the name that the stored text holds
  std::size_t size = 0;
  for (char c : column.text) {
    size += c == '\'' ? 2 : 1;
    if (size > stored.size()) break;
    ++kept;
  }
  if (kept == column.text.size()) return;
  findings.add(file, column.start,
               "column 2 (name) is cut to 80 characters, its apostrophes doubled: " +
                   quoted(column.text.substr(kept)) + " is dropped");
}

void checkRowTexts(const std::shared_ptr<const FileText>& file, const RowTexts& row, const HbAspect& aspect,
                   std::string_view separator, DiagnosticList& findings) {
  checkLongField(file, row.fieldIDName, "column 1 (field ID)", findings);
  checkCutTo80(file, row.fieldIDName, "column 1 (field ID)", findings);
  checkLongField(file, row.aspectName, "column 2 (name)", findings);
  checkStoredName(file, row.aspectName, aspect.aspectName, findings);
  for (std::size_t k = 0; k < 4; ++k) {
    const ColumnText& bound = row.bounds[k];
    checkLongField(file, bound, boundColumn(k), findings);
    if (std::optional<std::string> problem = boundProblem(bound.text, separator))
      findings.add(file, bound.start, boundColumn(k) + ": " + *problem);
  }
  checkLongField(file, row.fieldAccess, "column 17 (field access)", findings);
  checkCutTo80(file, row.fieldAccess, "column 17 (field access)", findings);
}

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
  // The rows are read again from the same place, column by column.
  TextReader rows = f;
  readAspectRows(f, aspects);

  const std::shared_ptr<const FileText>& file = f.text();
  RowTexts row;
  std::string scratch;
  for (std::size_t i = 0; i < aspects.size(); ++i) {
    rows.advance(aspects.tableOf(i).rowStart(aspects.indexOf(i)) - rows.position());
    readRowTexts(rows, row, scratch);
    checkRowTexts(file, row, aspects[i], decimalSeparator, findings);
  }
  lintGeneratedCode(aspects, file, findings);
}

}  // namespace mervox

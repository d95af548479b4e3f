/*
 * Judges a table by its raw bytes, apart from the checks of its rows. Each of the three functions
 * stands alone and returns the finished text of a finding, or nullopt when there is nothing to
 * tell. The header check runs the real row reader over the first line, so that it agrees with the
 * loader on what a row is.
 */
#include "lint/table_shape.h"

#include <algorithm>

#include "aspects/aspect_row.h"
#include "aspects/object_types.h"
#include "textio/error.h"

namespace mervox {
namespace {

// Watches nothing but where the one row ends.
struct RowEnd : NoRowWatch {
  void row(const HbAspect&, const RowPlace& place) { end = place.end; }
  std::size_t end = 0;
};

}  // namespace

std::optional<std::string> notEightBitText(std::string_view bytes) {
  // Without the cast, a byte such as 0xFF would be negative where char is signed and would never
  // equal the mark.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  std::string found;
  if (bytes.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) found = "with the byte-order mark FF FE";
  if (bytes.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) found = "with the byte-order mark FE FF";
  if (found.empty() && bytes.size() >= 2) {
    // Latin text in UTF-16 has a NUL in every other byte: look at its start.
    const std::size_t n = std::min<std::size_t>(bytes.size() / 2 * 2, 512);
    bool evenNul = true, oddNul = true;
    // Goes by pairs; the length was rounded down to an even number (7 bytes give 6), so i + 1
    // stays inside.
    for (std::size_t i = 0; i < n; i += 2) {
      evenNul = evenNul && byte(i) == 0;
      oddNul = oddNul && byte(i + 1) == 0;
    }
    // Exactly one of the two must hold: "A", NUL, "B", NUL has them at the odd places only. Bytes
    // that are all NUL set both flags and are not taken for UTF-16.
    if (evenNul != oddNul) found = "with a NUL in every other byte";
  }
  if (found.empty()) return std::nullopt;
  return "the table is UTF-16 text (" + found +
         "), which reads as garbage: export it as tab-delimited text in an 8-bit encoding (such as Windows-1252 or "
         "ISO-8859-1), with CR LF line ends";
}

std::optional<std::string> headerIsARow(const FileText& text, std::size_t headerEnd,
                                        std::string_view decimalSeparator) {
  if (headerEnd == 0) return std::nullopt;
  // The line read as the loader reads a row, on its own.
  TextReader line(text.path(), std::string_view(text.data(), headerEnd));
  AspectList rows;
  RowEnd watch;
  try {
    readAspectRows(line, rows, decimalSeparator, watch);
  } catch (const Error&) {
    // The usual way out for a real header: a word in a numeric column raises an error.
    return std::nullopt;
  }
  // The line must give one row that uses it up to its end and has a known object type; else it
  // passes as a header.
  if (rows.size() != 1 || watch.end != headerEnd || objectTypeForAspect(rows[0]) == kUndefinedObject)
    return std::nullopt;
  return "line 1 is skipped as the header, but it reads as the row of aspect " + std::string(rows[0].fieldIDName) +
         ", which is lost: the table needs a header line before its first row";
}

std::optional<std::string> textAfterCtrlZ(const FileText& text) {
  if (text.end() >= text.size()) return std::nullopt;
  const char* const bytes = text.data();
  // The lines after the Ctrl-Z that hold something, the rest of its own line first.
  bool restOfLine = false;
  std::size_t lines = 0;
  bool onOwnLine = true;
  bool holds = false;
  // Runs one step past the last byte, so that a last line without a line end is closed and counted
  // too.
  for (std::size_t i = text.end() + 1; i <= text.size(); ++i) {
    const bool lineEnds = i == text.size() || bytes[i] == '\r' || bytes[i] == '\n';
    if (!lineEnds) {
      holds = holds || (static_cast<unsigned char>(bytes[i]) > 32 && bytes[i] != 26);
      continue;
    }
    if (onOwnLine) {
      restOfLine = holds;
    } else if (holds) {
      ++lines;
    }
    holds = false;
    onOwnLine = false;
    if (i < text.size() && bytes[i] == '\r' && i + 1 < text.size() && bytes[i + 1] == '\n') ++i;
  }
  if (!restOfLine && lines == 0) return std::nullopt;
  std::string lost;
  if (restOfLine) lost = "the rest of this line";
  if (restOfLine && lines > 0) lost += " and ";
  if (lines > 0) lost += "the " + std::to_string(lines) + (lines == 1 ? " line" : " lines") + " of text after it";
  // restOfLine adds 1 when true, so the rest of the line plus one more line gives 2 and "are".
  return "a Ctrl-Z (character 26) ends the table here: " + lost + (lines + restOfLine > 1 ? " are" : " is") +
         " never read";
}

}  // namespace mervox

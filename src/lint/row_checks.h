// The linter's watch of the row reader: each column is checked as the
// reader passes it, against what loading and code generation make of it, and
// a row where the reading stops is a finding after which the reading goes on.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "aspects/aspect_columns.h"
#include "aspects/aspect_row.h"
#include "lint/code_lint.h"
#include "lint/column_checks.h"
#include "textio/diagnostics.h"
#include "textio/line_index.h"

namespace mervox {

class RowChecks {
 public:
  static constexpr bool kWatches = true;

  // separator: the decimal separator the bounds of set 0 are read with.
  RowChecks(std::shared_ptr<const FileText> file, std::string_view separator, DiagnosticList& findings);

  // Every column is watched; the one asked for last is the one being read.
  bool wants(int column) {
    reading_ = column;
    return true;
  }
  void column(const ColumnPlace& place) { places_[place.column] = place; }
  void row(const HbAspect& aspect, const RowPlace& place);
  // An error of the reading (but for a full list) is a finding at the row,
  // which is dropped; the reading goes on at the next line (after a carriage
  // return without its line feed, at the next whole line end).
  bool resumesAfter(const Error& error, std::size_t rowStart, std::size_t& next);

  // The rows dropped after errors.
  const DroppedRows& dropped() const { return dropped_; }

 private:
  void add(std::size_t pos, const DiagnosticRule& rule, std::string_view text) {
    findings_.add(file_, pos, rule, text);
  }
  const FileText& file() const { return *file_; }
  std::string_view bytesOf(int column) const { return columnBytes(file(), places_[column]); }
  // Where the text of a numeric column starts: past what the read passed over.
  std::size_t numberStart(int column) const;
  int lineAt(std::size_t pos);
  // "line N", for texts that name another line.
  std::string lineName(std::size_t pos) { return "line " + std::to_string(lineAt(pos)); }
  // The columns that stand on the line the row starts in (a row that starts
  // inside a line counts from there).
  int columnsOnOwnLine(std::size_t rowStart) const;

  void checkTexts(const HbAspect& aspect);
  void checkIntegers(int lastColumn);
  void checkBounds(const HbAspect& aspect);
  void checkWritten(int column, float value);
  void checkColumnCount(const RowPlace& place);

  std::shared_ptr<const FileText> file_;
  std::string_view separator_;
  DiagnosticList& findings_;
  std::array<ColumnPlace, kMostColumns + 1> places_{};
  int reading_ = 0;
  BoundWriting written_;
  std::optional<LineIndex> lines_;  // made when a text first names a line
  DroppedRows dropped_;
  std::string text_;  // the text of a finding as it is made
};

}  // namespace mervox

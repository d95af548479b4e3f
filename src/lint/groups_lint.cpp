#include "lint/groups_lint.h"

#include <string>

#include "aspects/group_rows.h"
#include "lint/column_checks.h"
#include "lint/lint_rules.h"
#include "textio/error.h"
#include "textio/line_index.h"

namespace mervox {
namespace {

// Looks at each groups row as it is read: where it stands against the lines
// of the file.
class GroupRowChecks {
 public:
  static constexpr bool kWatches = true;

  GroupRowChecks(const std::shared_ptr<const FileText>& file, DiagnosticList& findings)
      : file_(file), lines_(*file), findings_(findings) {}

  void row(const GroupRow& row, const GroupRowPlace& place) {
    const FileText& text = *file_;
    const char* const bytes = text.data();
    const std::size_t lineEnd = lineEndFrom(text, place.start);
    const std::size_t nextLine = pastLineEnd(text, lineEnd);
    // Column 1 took the line end: column 2 is the first column of the next line.
    const bool oneColumn = place.secondStart >= nextLine;
    bool blank = true;
    for (std::size_t i = place.start; i < lineEnd && blank; ++i) blank = bytes[i] == ' ' || bytes[i] == '\t';
    // A row of three columns or more ends with its line: most rows.
    if (!blank && !oneColumn && place.end <= nextLine) return;
    const int line = lines_.lineAt(place.start);
    // Where the identifier comes from, when another line gives it.
    const std::string taken = oneColumn && place.secondStart < text.end()
                                  ? ", whose identifier, " + quoted(row.fieldIDName) +
                                        ", is the first column of line " +
                                        std::to_string(lines_.lineAt(place.secondStart))
                                  : " with the identifier " + quoted(row.fieldIDName);
    std::string why;
    if (blank) {
      add(place.start, kGroupsBlankLineRule, "the blank line is read as a groups row" + taken);
      why = "is blank";
    } else if (oneColumn) {
      add(place.start, kGroupsOneColumnRule, "the row has one column, and is read as a groups row" + taken);
      why = "has one column";
    } else {
      why = "has only two columns";
    }
    // The lines that start within the row, after its own: read into or passed over.
    for (std::size_t at = nextLine; at < place.end && at < text.end();) {
      const std::size_t end = lineEndFrom(text, at);
      bool holds = false;
      for (std::size_t i = at; i < end && !holds; ++i) holds = static_cast<unsigned char>(bytes[i]) > ' ';
      if (holds)
        add(at, kGroupsRowHiddenRule,
            "this row is lost: the groups row of line " + std::to_string(line) + " " + why +
                (at == place.secondStart ? ", and takes this line's first column as its identifier"
                                         : ", and the skip of the rest of its line passes over this line"));
      at = pastLineEnd(text, end);
    }
  }

 private:
  void add(std::size_t pos, const DiagnosticRule& rule, std::string text) {
    findings_.add(file_, pos, rule, std::move(text));
  }

  std::shared_ptr<const FileText> file_;
  LineIndex lines_;
  DiagnosticList& findings_;
};

}  // namespace

std::size_t lintGroupsTable(TextReader f, DiagnosticList& findings) {
  const std::shared_ptr<const FileText> file = f.text();
  f.readWholeLine();
  GroupList rows;
  GroupRowChecks checks(file, findings);
  try {
    readGroupRows(f, rows, checks);
  } catch (const Error& e) {
    const bool full = e.message() == kListIndexOutOfBounds;
    findings.addAtLine(file, e.line(), full ? kTooManyRowsRule : kLoneCarriageReturnRule,
                       std::string(full ? "the groups table has more rows than a list holds"
                                        : "a carriage return stands without the line feed after it") +
                           ": the group report stops here with " + quoted(e.message()));
  }
  return rows.size();
}

}  // namespace mervox

/*
 * Runs the checks of a table in order: its encoding, its header and a Ctrl-Z, then the rows
 * through RowChecks, and last the code generated from the rows that were kept. All of them add to
 * the same list of findings.
 */
#include "lint/table_lint.h"

#include <optional>
#include <string>

#include "aspects/aspect_row.h"
#include "aspects/bounded_list.h"
#include "lint/code_lint.h"
#include "lint/lint_rules.h"
#include "lint/row_checks.h"
#include "lint/table_shape.h"
#include "textio/error.h"

namespace mervox {

std::size_t lintAspectsTable(TextReader f, AspectList& aspects, std::string_view decimalSeparator,
                             DiagnosticList& findings) {
  const std::shared_ptr<const FileText>& file = f.text();
  // Comes first, since the other checks read the bytes as 8-bit text.
  if (std::optional<std::string> encoding = notEightBitText(std::string_view(file->data(), file->end()))) {
    findings.add(file, 0, kUtf16TableRule, *encoding);
    return 0;
  }
  aspects.clear();
  f.readWholeLine();
  // After the header line is read, the reader's position is that line's end.
  if (std::optional<std::string> row = headerIsARow(*file, f.position(), decimalSeparator))
    findings.add(file, 0, kMissingHeaderRule, *row);
  if (std::optional<std::string> lost = textAfterCtrlZ(*file))
    findings.add(file, file->end(), kCtrlZBeforeEndRule, *lost);
  RowChecks checks(file, decimalSeparator, findings);
  try {
    readAspectRows(f, aspects, decimalSeparator, checks);
  } catch (const Error& e) {
    // The one error that the reading does not go on after: the list is full.
    if (e.message() != kListIndexOutOfBounds) throw;
    findings.addAtLine(file, e.line(), kTooManyRowsRule,
                       "the table has more than " + std::to_string(kListCapacity) +
                           " rows, as many as a list holds: code generation stops here with \"" + e.message() + "\"");
  }
  // The rows read before a full list stopped the reading are still checked; the dropped ones are
  // passed along as a count and their object types.
  lintGeneratedCode(aspects, file, findings, checks.dropped());
  return aspects.size() + checks.dropped().count;
}

}  // namespace mervox

#include "reports/aspect_report.h"

#include <string_view>
#include <vector>

#include "app/aspects_file.h"
#include "app/record_lists.h"
#include "app/session.h"
#include "aspects/name_index.h"
#include "reports/pascal_variables.h"
#include "reports/progress_status.h"
#include "reports/report_rules.h"
#include "textio/diagnostics.h"
#include "textio/error.h"
#include "textio/paths.h"
#include "textio/text_routines.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr std::string_view kReportName = "asp_rep.txt";
constexpr std::string_view kPascalSources[] = {"uhrecs.pas", "uhsketch.pas", "uhsack.pas"};

// The pairing key of an aspect or a variable: its fieldAccess without blanks
// at either end, compared with A to Z as a to z.
std::string_view matchKey(const HbAspect& record) { return blankTrimmed(record.fieldAccess); }

// A type code, as the report's lines give it: the number, a blank and the
// name, the name in brackets or not.
void putTypeCode(FormattedText& out, std::int16_t code, const char* (*nameOf)(std::int16_t), bool brackets) {
  out.putInteger(code).put(brackets ? " (" : " ").put(nameOf(code));
  if (brackets) out.put(')');
}

// The longest line of the report: two texts of 80 characters, two codes and
// their names, and the fixed words.
constexpr std::size_t kLineMax = 2 * 80 + 2 * (kMaxIntegerText + 24) + 96;

// "Aspect K has field type 1 (Single) in aspects.tab and field type 2 (Integer) in the Pascal file."
void putTypeLine(FormattedText& line, const HbAspect& aspect, std::string_view kind, std::int16_t aspectCode,
                 std::int16_t variableCode, const char* (*nameOf)(std::int16_t)) {
  line.put("Aspect ").put(aspect.fieldIDName).put(" has ").put(kind).put(" type ");
  putTypeCode(line, aspectCode, nameOf, true);
  line.put(" in aspects.tab and ").put(kind).put(" type ");
  putTypeCode(line, variableCode, nameOf, true);
  line.put(" in the Pascal file.");
}

// A finding at the row (or declaration) of entry i of list.
void addAt(DiagnosticList* diagnostics, const AspectList& list, std::size_t i, const DiagnosticRule& rule,
           std::string text) {
  const AspectTable& table = list.tableOf(i);
  diagnostics->add(table.text(), table.rowStart(list.indexOf(i)), rule, std::move(text));
}

// The records of aspectList and variableList that matched, by position.
struct Matches {
  std::vector<bool> aspects;
  std::vector<bool> variables;
};

// Appends a matched pair to matchedList: the aspect, then the variable. A
// full list names the row of the aspect whose pair did not fit.
void appendPair(AspectList& matched, const AspectList& aspects, std::size_t a, const AspectList& variables,
                std::size_t v) {
  try {
    matched.append(aspects.table(a), aspects.indexOf(a));
    matched.append(variables.table(v), variables.indexOf(v));
  } catch (Error& e) {
    const AspectTable& table = aspects.tableOf(a);
    throw e.at(table.path(), table.lineOf(aspects.indexOf(a)));
  }
}

// Every variable meets every aspect of equal key, variables in list order and
// for each the aspects in list order: the order of a scan of all pairs, with
// each key hashed once instead of made once per pair.
Matches compare(Session& session, RecordLists& lists, TextWriter& out, DiagnosticList* diagnostics) {
  const AspectList& aspects = lists.aspectList;
  const AspectList& variables = lists.variableList;
  const auto aspectsByKey =
      indexByName<NameIgnoringCase>(aspects.size(), [&](std::size_t a) { return matchKey(aspects[a]); });

  const std::size_t n = variables.size();
  Matches matches{std::vector<bool>(aspects.size()), std::vector<bool>(n)};
  ProgressStatus status(session, "Comparing ", n);
  for (std::size_t i = 0; i < n; ++i) {
    status.show(i);
    const HbAspect& variable = variables[i];
    for (std::size_t a = aspectsByKey.first(matchKey(variable)); a != aspectsByKey.npos; a = aspectsByKey.next(a)) {
      const HbAspect& aspect = aspects[a];
      appendPair(lists.matchedList, aspects, a, variables, i);
      matches.aspects[a] = true;
      matches.variables[i] = true;
      // A mismatch is written to the report and, with diagnostics, named at both places.
      auto mismatch = [&](std::string_view kind, std::int16_t aspectCode, std::int16_t variableCode,
                          const char* (*nameOf)(std::int16_t), const DiagnosticRule& rule) {
        char text[kLineMax];
        FormattedText typeLine(text, kLineMax);
        putTypeLine(typeLine, aspect, kind, aspectCode, variableCode, nameOf);
        const std::string_view line = typeLine.text();
        out.writeLine(line);
        if (!diagnostics) return;
        addAt(diagnostics, aspects, a, rule, std::string(line));
        addAt(diagnostics, variables, i, rule, std::string(line));
      };
      if (aspect.fieldType != variable.fieldType)
        mismatch("field", aspect.fieldType, variable.fieldType, fieldTypeName, kFieldTypeMismatchRule);
      if (aspect.indexType != variable.indexType)
        mismatch("index", aspect.indexType, variable.indexType, indexTypeName, kIndexTypeMismatchRule);
    }
  }
  return matches;
}

// Takes every matched record out of the aspect and variable lists, keeping
// the order of the rest. The two lists hold records of their own (the aspects
// of aspects.tab, the variables of the sources), so a record is matched
// when its position is.
void removeMatched(RecordLists& lists, Matches& matches) {
  matches.aspects.flip();
  matches.variables.flip();
  lists.aspectList.keepOnly(matches.aspects);
  lists.variableList.keepOnly(matches.variables);
}

// "1 Single": a type code and its name.
void appendTypeCode(std::string& line, std::int16_t code, const char* (*nameOf)(std::int16_t)) {
  char text[kMaxIntegerText + 24];
  FormattedText typeCode(text, sizeof text);
  putTypeCode(typeCode, code, nameOf, false);
  line.append(typeCode.text());
}

// The leftovers as findings: the aspects at their rows, then the variables at
// their declarations.
void addLeftovers(const RecordLists& lists, DiagnosticList& diagnostics) {
  const AspectList& aspects = lists.aspectList;
  for (std::size_t a = 0; a < aspects.size(); ++a) {
    const HbAspect& aspect = aspects[a];
    addAt(&diagnostics, aspects, a, kAspectWithoutVariableRule,
          "not in uhrecs.pas or uhsketch.pas or uhsack.pas: " + std::string(aspect.fieldIDName) + " (" +
              std::string(aspect.fieldAccess) + ")");
  }
  const AspectList& variables = lists.variableList;
  std::string line;
  for (std::size_t v = 0; v < variables.size(); ++v) {
    const HbAspect& variable = variables[v];
    line.assign("not in aspects.tab: ").append(variable.fieldAccess).append(" (object ");
    line.append(variable.fieldIDName).append(", field type ");
    appendTypeCode(line, variable.fieldType, fieldTypeName);
    line.append(", index type ");
    appendTypeCode(line, variable.indexType, indexTypeName);
    line += ')';
    addAt(&diagnostics, variables, v, kVariableWithoutAspectRule, line);
  }
}

void writeLeftovers(const RecordLists& lists, TextWriter& out) {
  out.writeLine();
  out.writeLine("in uhrecs.pas or uhsketch.pas or uhsack.pas but not in aspects.tab");
  for (const HbAspect& variable : lists.variableList)
    out.writeFormatted<kLineMax>([&](FormattedText& line) {
      line.put(variable.fieldIDName).put('\t');
      putTypeCode(line, variable.fieldType, fieldTypeName, false);
      line.put('\t');
      putTypeCode(line, variable.indexType, indexTypeName, false);
      line.put('\t').put(variable.fieldAccess).put("\t\r\n");
    });
  out.writeLine();
  out.writeLine("in aspects.tab but not in uhrecs.pas or uhsketch.pas or uhsack.pas");
  for (const HbAspect& aspect : lists.aspectList)
    out.writeFormatted<kLineMax>([&](FormattedText& line) {
      line.put(aspect.fieldIDName).put('\t').put(aspect.fieldAccess).put("\t\r\n");
    });
}

}  // namespace

void generateAspectReport(Session& session, RecordLists& lists, const AspectReportInputs& inputs) {
  DiagnosticList* diagnostics = session.findings();
  if (!session.guardAllows(kReportName)) return;
  if (!loadAspectsFromTabFile(session, lists.aspectList, inputs.aspects)) return;
  lists.variableList.clear();
  for (std::size_t i = 0; i < std::size(kPascalSources); ++i)
    if (!readPascalVariables(session, lists.variableList, kPascalSources[i], inputs.pascalSources[i])) return;

  TextWriter out = TextWriter::create(session.files(), session.pathInCurrentDirectory(kReportName));
  session.setStatus("Comparing...");
  lists.matchedList.clear();
  Matches matches = compare(session, lists, out, diagnostics);
  removeMatched(lists, matches);
  session.setStatus("Writing...");
  writeLeftovers(lists, out);
  if (diagnostics) addLeftovers(lists, *diagnostics);
  session.setStatus("File " + std::string(kReportName) + " written.");
  out.close();
}

}  // namespace mervox

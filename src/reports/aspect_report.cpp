#include "reports/aspect_report.h"

#include <string_view>
#include <vector>

#include "app/aspects_file.h"
#include "app/session.h"
#include "aspects/name_index.h"
#include "reports/pascal_variables.h"
#include "reports/progress_status.h"
#include "textio/error.h"
#include "textio/paths.h"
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
char* putTypeCode(char* out, std::int16_t code, const char* (*nameOf)(std::int16_t), bool brackets) {
  out = putText(putInteger(out, code), brackets ? " (" : " ");
  out = putText(out, nameOf(code));
  if (brackets) *out++ = ')';
  return out;
}

// The longest line of the report: two texts of 80 characters, two codes and
// their names, and the fixed words.
constexpr std::size_t kLineMax = 2 * 80 + 2 * (kMaxIntegerText + 24) + 96;

// "Aspect K has field type 1 (Single) in aspects.tab and field type 2 (Integer) in the Pascal file."
void writeTypeLine(TextWriter& out, const HbAspect& aspect, std::string_view kind, std::int16_t aspectCode,
                   std::int16_t variableCode, const char* (*nameOf)(std::int16_t)) {
  out.writeFormatted<kLineMax>([&](char* line) {
    line = putText(putText(putText(line, "Aspect "), aspect.fieldIDName), " has ");
    line = putTypeCode(putText(putText(line, kind), " type "), aspectCode, nameOf, true);
    line = putText(putText(putText(line, " in aspects.tab and "), kind), " type ");
    line = putTypeCode(line, variableCode, nameOf, true);
    return putText(line, " in the Pascal file.\r\n");
  });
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
Matches compare(Session& session, TextWriter& out) {
  const AspectList& aspects = session.aspectList;
  const AspectList& variables = session.variableList;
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
      appendPair(session.matchedList, aspects, a, variables, i);
      matches.aspects[a] = true;
      matches.variables[i] = true;
      if (aspect.fieldType != variable.fieldType)
        writeTypeLine(out, aspect, "field", aspect.fieldType, variable.fieldType, fieldTypeName);
      if (aspect.indexType != variable.indexType)
        writeTypeLine(out, aspect, "index", aspect.indexType, variable.indexType, indexTypeName);
    }
  }
  return matches;
}

// Takes every matched record out of the aspect and variable lists, keeping
// the order of the rest. The two lists hold records of their own (the aspects
// of aspects.tab, the variables of the sources), so a record is matched
// when its position is.
void removeMatched(Session& session, Matches& matches) {
  matches.aspects.flip();
  matches.variables.flip();
  session.aspectList.keepOnly(matches.aspects);
  session.variableList.keepOnly(matches.variables);
}

void writeLeftovers(Session& session, TextWriter& out) {
  out.writeLine();
  out.writeLine("in uhrecs.pas or uhsketch.pas or uhsack.pas but not in aspects.tab");
  for (const HbAspect& variable : session.variableList)
    out.writeFormatted<kLineMax>([&](char* line) {
      line = putText(line, variable.fieldIDName);
      *line++ = '\t';
      line = putTypeCode(line, variable.fieldType, fieldTypeName, false);
      *line++ = '\t';
      line = putTypeCode(line, variable.indexType, indexTypeName, false);
      *line++ = '\t';
      return putText(putText(line, variable.fieldAccess), "\t\r\n");
    });
  out.writeLine();
  out.writeLine("in aspects.tab but not in uhrecs.pas or uhsketch.pas or uhsack.pas");
  for (const HbAspect& aspect : session.aspectList)
    out.writeFormatted<kLineMax>([&](char* line) {
      line = putText(line, aspect.fieldIDName);
      *line++ = '\t';
      return putText(putText(line, aspect.fieldAccess), "\t\r\n");
    });
}

}  // namespace

void generateReport(Session& session) {
  if (!session.guardAllows(kReportName)) return;
  if (!loadAspectsFromTabFile(session)) return;
  session.variableList.clear();
  for (std::string_view source : kPascalSources)
    if (!readPascalVariables(session, source)) return;

  TextWriter out = TextWriter::create(session.files(), session.pathInCurrentDirectory(kReportName));
  session.setStatus("Comparing...");
  session.matchedList.clear();
  Matches matches = compare(session, out);
  removeMatched(session, matches);
  session.setStatus("Writing...");
  writeLeftovers(session, out);
  session.setStatus("File " + std::string(kReportName) + " written.");
  out.close();
}

}  // namespace mervox

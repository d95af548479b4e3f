#include "reports/aspect_report.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "aspects/aspects_loader.h"
#include "reports/list_pairing.h"
#include "reports/pascal_variables.h"
#include "reports/progress_status.h"
#include "reports/record_prefetch.h"
#include "textio/paths.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr std::string_view kReportName = "asp_rep.txt";
constexpr std::string_view kPascalSources[] = {"uhrecs.pas", "uhsketch.pas", "uhsack.pas"};

// The pairing key of an aspect or a variable, appended to keys: its
// fieldAccess without blanks at either end, A to Z in lower case.
void appendMatchKey(std::string_view access, std::string& keys) {
  std::size_t start = keys.size();
  keys.append(blankTrimmed(access));
  for (char *c = keys.data() + start, *end = keys.data() + keys.size(); c != end; ++c)
    *c = static_cast<char>(static_cast<unsigned char>(*c - 'A') < 26 ? *c + ('a' - 'A') : *c);
}

// "1 (Single)": a type code and its name in brackets.
void appendCodeInBrackets(std::string& line, std::int16_t code, const char* (*nameOf)(std::int16_t)) {
  char digits[8];
  line.append(digits, std::to_chars(digits, digits + sizeof digits, code).ptr).append(" (").append(nameOf(code));
  line += ')';
}

// "Aspect K has field type 1 (Single) in aspects.tab and field type 2 (Integer) in the Pascal file."
void writeTypeLine(TextWriter& out, std::string& line, const HbAspect& aspect, std::string_view kind,
                   std::int16_t aspectCode, std::int16_t variableCode, const char* (*nameOf)(std::int16_t)) {
  line.assign("Aspect ").append(std::string_view(aspect.fieldIDName)).append(" has ").append(kind).append(" type ");
  appendCodeInBrackets(line, aspectCode, nameOf);
  line.append(" in aspects.tab and ").append(kind).append(" type ");
  appendCodeInBrackets(line, variableCode, nameOf);
  line.append(" in the Pascal file.");
  out.writeLine(line);
}

// The records of aspectList and variableList that matched, by position.
struct Matches {
  std::vector<bool> aspects;
  std::vector<bool> variables;
};

// Every variable meets every aspect of equal key, variables in list order and
// for each the aspects in list order: the order of a scan of all pairs, with
// each key made once instead of once per pair.
Matches compare(Session& session, TextWriter& out) {
  const AspectList& aspects = session.aspectList;
  const AspectList& variables = session.variableList;
  const ListPairing pairing(aspects, variables, &HbAspect::fieldAccess, appendMatchKey);

  const std::size_t n = variables.size();
  Matches matches{std::vector<bool>(aspects.size()), std::vector<bool>(n)};
  ProgressStatus status(session, "Comparing ", n);
  std::string line;
  for (std::size_t i = 0; i < n; ++i) {
    status.show(i);
    // The codes of the pairs some places on, and the name of their aspect.
    if (i + kPrefetchAhead < n) {
      const std::size_t ahead = pairing.first(i + kPrefetchAhead);
      if (ahead != ListPairing::npos) {
        prefetchField(aspects[ahead]->fieldIDName);
        prefetchField(aspects[ahead]->fieldType);
        prefetchField(variables[i + kPrefetchAhead]->fieldType);
      }
    }
    const AspectRef& variable = variables[i];
    for (std::size_t a = pairing.first(i); a != ListPairing::npos; a = pairing.next(a)) {
      const HbAspect& aspect = *aspects[a];
      session.matchedList.append(aspects[a]);
      session.matchedList.append(variable);
      matches.aspects[a] = true;
      matches.variables[i] = true;
      if (aspect.fieldType != variable->fieldType)
        writeTypeLine(out, line, aspect, "field", aspect.fieldType, variable->fieldType, fieldTypeName);
      if (aspect.indexType != variable->indexType)
        writeTypeLine(out, line, aspect, "index", aspect.indexType, variable->indexType, indexTypeName);
    }
  }
  return matches;
}

// Takes every matched record out of the aspect and variable lists, keeping
// the order of the rest. The two lists hold records of their own (the aspects
// of aspects.tab, the variables of the sources), so a record is matched
// when its position is.
void removeMatched(Session& session, const Matches& matches) {
  auto keepUnmatched = [](std::vector<AspectRef>& list, const std::vector<bool>& matched) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (!matched[i]) list[kept++] = std::move(list[i]);
    list.resize(kept);
  };
  keepUnmatched(session.aspectList.items(), matches.aspects);
  keepUnmatched(session.variableList.items(), matches.variables);
}

// "1 Single": a type code and its name.
void appendTypeCode(std::string& line, std::int16_t code, const char* (*nameOf)(std::int16_t)) {
  char digits[8];
  line.append(digits, std::to_chars(digits, digits + sizeof digits, code).ptr).append(" ").append(nameOf(code));
}

// Asks for both texts of the record some entries after i.
void prefetchLeftover(const AspectList& list, std::size_t i) {
  prefetchAhead(list, i, &HbAspect::fieldIDName);
  prefetchAhead(list, i, &HbAspect::fieldAccess);
}

void writeLeftovers(Session& session, TextWriter& out) {
  out.writeLine();
  out.writeLine("in uhrecs.pas or uhsketch.pas or uhsack.pas but not in aspects.tab");
  std::string line;
  const AspectList& variables = session.variableList;
  for (std::size_t i = 0; i < variables.size(); ++i) {
    prefetchLeftover(variables, i);
    const HbAspect& variable = *variables[i];
    line.assign(std::string_view(variable.fieldIDName)) += '\t';
    appendTypeCode(line, variable.fieldType, fieldTypeName);
    line += '\t';
    appendTypeCode(line, variable.indexType, indexTypeName);
    line.append("\t").append(std::string_view(variable.fieldAccess)).append("\t\r\n");
    out.write(line);
  }
  out.writeLine();
  out.writeLine("in aspects.tab but not in uhrecs.pas or uhsketch.pas or uhsack.pas");
  const AspectList& aspects = session.aspectList;
  for (std::size_t i = 0; i < aspects.size(); ++i) {
    prefetchLeftover(aspects, i);
    const HbAspect& aspect = *aspects[i];
    line.assign(std::string_view(aspect.fieldIDName)) += '\t';
    line.append(std::string_view(aspect.fieldAccess)).append("\t\r\n");
    out.write(line);
  }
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
  const Matches matches = compare(session, out);
  removeMatched(session, matches);
  session.setStatus("Writing...");
  writeLeftovers(session, out);
  session.setStatus("File " + std::string(kReportName) + " written.");
  out.close();
}

}  // namespace mervox

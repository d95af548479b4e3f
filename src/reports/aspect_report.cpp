#include "reports/aspect_report.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/session.h"
#include "aspects/aspects_loader.h"
#include "aspects/field_reader.h"
#include "reports/pascal_variables.h"
#include "textio/paths.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr std::string_view kReportName = "asp_rep.txt";
constexpr std::string_view kPascalSources[] = {"uhrecs.pas", "uhsketch.pas", "uhsack.pas"};

// The pairing key of an aspect or a variable: its fieldAccess without blanks
// at either end, A to Z in lower case.
std::string matchKey(const HbAspect& record) { return lowerAscii(trimBlanks(record.fieldAccess)); }

// "Aspect K has field type 1 (Single) in aspects.tab and field type 2 (Integer) in the Pascal file."
std::string typeLine(const HbAspect& aspect, const char* kind, std::int16_t aspectCode, std::int16_t variableCode,
                     const char* (*nameOf)(std::int16_t)) {
  return "Aspect " + aspect.fieldIDName + " has " + kind + " type " + std::to_string(aspectCode) + " (" +
         nameOf(aspectCode) + ") in aspects.tab and " + kind + " type " + std::to_string(variableCode) + " (" +
         nameOf(variableCode) + ") in the Pascal file.";
}

void writeMismatches(TextWriter& out, const HbAspect& aspect, const HbAspect& variable) {
  if (aspect.fieldType != variable.fieldType)
    out.writeLine(typeLine(aspect, "field", aspect.fieldType, variable.fieldType, fieldTypeName));
  if (aspect.indexType != variable.indexType)
    out.writeLine(typeLine(aspect, "index", aspect.indexType, variable.indexType, indexTypeName));
}

// Every variable meets every aspect of equal key, variables in list order and
// for each the aspects in list order: the order of a scan of all pairs, with
// each key made once instead of once per pair.
void compare(Session& session, TextWriter& out) {
  std::unordered_map<std::string, std::vector<const AspectRef*>> aspectsByKey;
  aspectsByKey.reserve(session.aspectList.size());
  for (const AspectRef& aspect : session.aspectList) aspectsByKey[matchKey(*aspect)].push_back(&aspect);

  const std::size_t n = session.variableList.size();
  const std::string total = "/" + std::to_string(n) + "...";
  for (std::size_t i = 0; i < n; ++i) {
    session.setStatus("Comparing " + std::to_string(i) + total);
    const AspectRef& variable = session.variableList[i];
    auto found = aspectsByKey.find(matchKey(*variable));
    if (found == aspectsByKey.end()) continue;
    for (const AspectRef* aspect : found->second) {
      session.matchedList.append(*aspect);
      session.matchedList.append(variable);
      writeMismatches(out, **aspect, *variable);
    }
  }
}

// Takes every matched record out of the aspect and variable lists, keeping
// the order of the rest. A record stands at most once in each of them.
void removeMatched(Session& session) {
  std::unordered_set<const HbAspect*> matched;
  matched.reserve(session.matchedList.size());
  for (const AspectRef& record : session.matchedList) matched.insert(record.get());
  auto isMatched = [&](const AspectRef& record) { return matched.count(record.get()) != 0; };
  std::erase_if(session.aspectList.items(), isMatched);
  std::erase_if(session.variableList.items(), isMatched);
}

void writeLeftovers(Session& session, TextWriter& out) {
  out.writeLine();
  out.writeLine("in uhrecs.pas or uhsketch.pas or uhsack.pas but not in aspects.tab");
  for (const AspectRef& variable : session.variableList) {
    out.writeLine(variable->fieldIDName + "\t" + std::to_string(variable->fieldType) + " " +
                  fieldTypeName(variable->fieldType) + "\t" + std::to_string(variable->indexType) + " " +
                  indexTypeName(variable->indexType) + "\t" + variable->fieldAccess + "\t");
  }
  out.writeLine();
  out.writeLine("in aspects.tab but not in uhrecs.pas or uhsketch.pas or uhsack.pas");
  for (const AspectRef& aspect : session.aspectList)
    out.writeLine(aspect->fieldIDName + "\t" + aspect->fieldAccess + "\t");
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
  compare(session, out);
  removeMatched(session);
  session.setStatus("Writing...");
  writeLeftovers(session, out);
  session.setStatus("File " + std::string(kReportName) + " written.");
  out.close();
}

}  // namespace mervox

#include "reports/aspect_report.h"

#include <charconv>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/session.h"
#include "aspects/aspects_loader.h"
#include "reports/chained_index.h"
#include "reports/pascal_variables.h"
#include "reports/progress_status.h"
#include "textio/paths.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr std::string_view kReportName = "asp_rep.txt";
constexpr std::string_view kPascalSources[] = {"uhrecs.pas", "uhsketch.pas", "uhsack.pas"};

// The pairing key of an aspect or a variable, appended to keys: its
// fieldAccess without blanks at either end, A to Z in lower case.
void appendMatchKey(const HbAspect& record, std::string& keys) {
  std::size_t start = keys.size();
  keys.append(blankTrimmed(record.fieldAccess));
  for (std::size_t i = start; i < keys.size(); ++i)
    if (keys[i] >= 'A' && keys[i] <= 'Z') keys[i] = static_cast<char>(keys[i] - 'A' + 'a');
}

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
  // The aspects' keys, one after the other in one buffer that never moves.
  const AspectList& aspects = session.aspectList;
  std::size_t keyBytes = 0;
  for (const AspectRef& aspect : aspects) keyBytes += aspect->fieldAccess.size();
  std::string keys;
  keys.reserve(keyBytes);
  std::vector<std::size_t> keyEnds;
  keyEnds.reserve(aspects.size());
  for (const AspectRef& aspect : aspects) {
    appendMatchKey(*aspect, keys);
    keyEnds.push_back(keys.size());
  }
  const ChainedIndex aspectsByKey(aspects.size(), [&](std::size_t i) {
    std::size_t start = i == 0 ? 0 : keyEnds[i - 1];
    return std::string_view(keys).substr(start, keyEnds[i] - start);
  });

  const std::size_t n = session.variableList.size();
  ProgressStatus status(session, "Comparing ", n);
  std::string key;
  for (std::size_t i = 0; i < n; ++i) {
    status.show(i);
    const AspectRef& variable = session.variableList[i];
    key.clear();
    appendMatchKey(*variable, key);
    for (std::size_t a = aspectsByKey.first(key); a != ChainedIndex::npos; a = aspectsByKey.next(a)) {
      session.matchedList.append(aspects[a]);
      session.matchedList.append(variable);
      writeMismatches(out, *aspects[a], *variable);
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

// "1 Single": a type code and its name.
void appendTypeCode(std::string& line, std::int16_t code, const char* (*nameOf)(std::int16_t)) {
  char digits[8];
  line.append(digits, std::to_chars(digits, digits + sizeof digits, code).ptr).append(" ").append(nameOf(code));
}

void writeLeftovers(Session& session, TextWriter& out) {
  out.writeLine();
  out.writeLine("in uhrecs.pas or uhsketch.pas or uhsack.pas but not in aspects.tab");
  std::string line;
  for (const AspectRef& variable : session.variableList) {
    line.assign(variable->fieldIDName).append("\t");
    appendTypeCode(line, variable->fieldType, fieldTypeName);
    line.append("\t");
    appendTypeCode(line, variable->indexType, indexTypeName);
    line.append("\t").append(variable->fieldAccess).append("\t");
    out.writeLine(line);
  }
  out.writeLine();
  out.writeLine("in aspects.tab but not in uhrecs.pas or uhsketch.pas or uhsack.pas");
  for (const AspectRef& aspect : session.aspectList) {
    line.assign(aspect->fieldIDName).append("\t").append(aspect->fieldAccess).append("\t");
    out.writeLine(line);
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
  compare(session, out);
  removeMatched(session);
  session.setStatus("Writing...");
  writeLeftovers(session, out);
  session.setStatus("File " + std::string(kReportName) + " written.");
  out.close();
}

}  // namespace mervox

#include "codegen/creation_writer.h"

#include <string>

#include "aspects/field_reader.h"
#include "codegen/format_bound.h"
#include "codegen/pascal_text.h"
#include "textio/error.h"

namespace mervox {
namespace {

// The access expression inside a string literal: its apostrophes doubled.
void appendQuotedAccess(std::string& out, std::string_view access) {
  if (access.find('\'') == std::string_view::npos)
    out.append(access);
  else
    out.append(doubleApostrophes(access));
}

void appendSeparator(std::string& out) { out.append(", "); }

void appendUnitSet(std::string& out, const AspectUnitSet& set) {
  out.append("  aspect.addUnitsAndBounds(");
  appendInteger(out, set.setKey);
  for (std::int16_t unit : set.units) {
    appendSeparator(out);
    appendInteger(out, unit);
  }
  for (float bound : set.bounds) {
    appendSeparator(out);
    appendBound(out, bound);
  }
  appendSeparator(out);
  appendInteger(out, set.setCode);
  appendLine(out, ");");
}

void appendAspectBlock(std::string& out, const HbAspect& aspect) {
  out.append("  aspect := HbAspect.createWithInfo('").append(aspect.fieldIDName);
  appendLine(out, "',");
  out.append("      '").append(aspect.aspectName);
  appendLine(out, "',");
  out.append("      ");
  appendInteger(out, aspect.fieldID);
  appendSeparator(out);
  appendInteger(out, aspect.fieldType);
  appendSeparator(out);
  appendInteger(out, aspect.indexType);
  appendSeparator(out);
  out.append(booleanText(aspect.firstFlag));
  appendSeparator(out);
  appendInteger(out, aspect.extraCode);
  appendLine(out, ", ");
  out.append("      ");
  appendInteger(out, aspect.transferType);
  out.append(", '");
  appendQuotedAccess(out, aspect.fieldAccess);
  out.append("', ");
  out.append(booleanText(aspect.secondFlag));
  appendLine(out, ");");
  for (int j = 0; j < aspect.unitSetCount && j < static_cast<int>(aspect.unitSets.size()); ++j)
    appendUnitSet(out, aspect.unitSets[j]);
  appendLine(out, "  aspectManager.addAspect(aspect);");
}

// Where a part's range begins and ends, by offset from the type's first aspect.
struct PartRange {
  std::size_t first;
  std::size_t last;  // the scan ends at the first aspect beyond it
};

PartRange rangeOfPart(int partNumber) {
  constexpr std::size_t kNoEnd = static_cast<std::size_t>(-1);
  switch (partNumber) {
    case 1:
      return {0, kPartOneLastOffset};
    case 2:
      return {kPartOneLastOffset + 1, kPartTwoLastOffset};
    case 3:
      return {kPartTwoLastOffset + 1, kNoEnd};
    default:
      return {0, kNoEnd};
  }
}

}  // namespace

std::string_view booleanText(bool flag) { return flag ? "true" : "false"; }

std::string createAspectsProcedureName(int objectType, int partNumber) {
  std::string name(createAspectsProcName(objectType));
  if (partNumber != 0) appendInteger(name, partNumber);
  return name;
}

void writeCreateAspectsFunctionToFile(TextWriter& file, const TypedAspectList& aspects, int objectType,
                                      int partNumber) {
  try {
    std::string lines;
    lines.append("procedure ").append(createAspectsProcedureName(objectType, partNumber));
    appendLine(lines, "(aspectManager: HbAspectManager);");
    appendLine(lines, "  var aspect: HbAspect;");
    appendLine(lines, "  begin");
    file.write(lines);
    PartRange range = rangeOfPart(partNumber);
    bool found = false;
    std::size_t firstIndex = 0;
    for (std::size_t i = 0; i < aspects.size(); ++i) {
      if (aspects[i].objectType != objectType) continue;
      if (!found) {
        found = true;
        firstIndex = i;
      }
      std::size_t offset = i - firstIndex;
      if (offset > range.last) break;
      if (offset < range.first) continue;
      lines.clear();
      appendAspectBlock(lines, *aspects[i].aspect);
      file.write(lines);
    }
    lines.clear();
    appendLine(lines, "    end;");
    appendLine(lines, "");
    file.write(lines);
  } catch (const Error& e) {
    throw e.prefixed("Error in writeCreateAspectsFunctionToFile: ");
  }
}

}  // namespace mervox

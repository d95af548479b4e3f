/*
 * Prints Pascal procedures that build aspects one by one. A scan of the typed list picks the
 * entries of one type and part, and each becomes a block: the constructor call, a call for each
 * unit set, and the registration with the manager. Pieces of bounded length are formatted
 * together, while names and access expressions are written directly.
 */
#include "codegen/creation_writer.h"

#include <cstring>
#include <string>

#include "textio/error.h"
#include "textio/text_routines.h"

namespace mervox {
namespace {

// The access expression inside a string literal: its apostrophes doubled.
void writeQuotedAccess(TextWriter& file, std::string_view access) {
  // Text without apostrophes goes out as it is; a['x'] becomes a[''x''].
  if (access.find('\'') == std::string_view::npos)
    file.write(access);
  else
    file.write(doubleApostrophes(access));
}

// The longest addUnitsAndBounds line: its fixed text, six integers and four bounds.
constexpr std::size_t kUnitSetLineMax = 64 + 6 * kMaxIntegerText + 4 * kMaxBoundText;

void writeUnitSet(TextWriter& file, const AspectUnitSet& set, BoundTexts& bounds) {
  // kUnitSetLineMax has to cover all that is put here: the fixed text takes 49 of its 64
  // characters, so a longer call or another argument may need a larger limit.
  file.writeFormatted<kUnitSetLineMax>([&set, &bounds](FormattedText& line) {
    line.put("  aspect.addUnitsAndBounds(").putInteger(set.setKey);
    for (std::int16_t unit : set.units) line.put(", ").putInteger(unit);
    for (float bound : set.bounds)
      line.put(", ").putMade(kMaxBoundText, [&bounds, bound](char* at) { return bounds.formatInto(at, bound); });
    line.put(", ").putInteger(set.setCode).put(");\r\n");
  });
}

// The numbers and flag of lines 3 and 4 up to the access literal: fixed text,
// five integers and "false".
constexpr std::size_t kCodesMax = 48 + 5 * kMaxIntegerText + 5;

std::string_view booleanText(bool flag) { return flag ? "true" : "false"; }

void writeAspectBlock(TextWriter& file, const HbAspect& aspect, BoundTexts& bounds) {
  file.write("  aspect := HbAspect.createWithInfo('");
  file.write(aspect.fieldIDName);
  file.write("',\r\n      '");
  file.write(aspect.aspectName);
  // The fixed text takes 31 of the 48 characters in kCodesMax; another field must be added to that
  // sum. The last piece opens the literal that is closed after the access expression.
  file.writeFormatted<kCodesMax>([&aspect](FormattedText& codes) {
    codes.put("',\r\n      ").putInteger(aspect.fieldID);
    codes.put(", ").putInteger(aspect.fieldType);
    codes.put(", ").putInteger(aspect.indexType);
    codes.put(", ").put(booleanText(aspect.firstFlag));
    codes.put(", ").putInteger(aspect.extraCode);
    codes.put(", \r\n      ").putInteger(aspect.transferType);
    codes.put(", '");
  });
  writeQuotedAccess(file, aspect.fieldAccess);
  file.write("', ");
  file.write(booleanText(aspect.secondFlag));
  file.writeLine(");");
  // The sets come before addAspect, so the generated code registers an aspect that already has
  // them; a count of 0 writes none.
  for (int j = 0; j < aspect.unitSetCount; ++j) writeUnitSet(file, aspect.unitSets[j], bounds);
  file.writeLine("  aspectManager.addAspect(aspect);");
}

}  // namespace

void writeCreateAspectsFunctionToFile(TextWriter& file, const TypedAspectList& aspects, int objectType, int partNumber,
                                      BoundTexts& bounds) {
  try {
    file.write("procedure ");
    file.write(createAspectsProcedureName(objectType, partNumber));
    file.writeLine("(aspectManager: HbAspectManager);");
    file.writeLine("  var aspect: HbAspect;");
    file.writeLine("  begin");
    bool found = false;
    // Offsets count from here over all entries, so other types in between use up places too. In a
    // split type whose first aspect is at 40, index 190 is offset 150, the last of part 1, and 191
    // begins part 2.
    std::size_t firstIndex = 0;
    for (std::size_t i = 0; i < aspects.size(); ++i) {
      if (aspects[i].objectType != objectType) continue;
      if (!found) {
        found = true;
        firstIndex = i;
      }
      // The parts follow one another: past this one's aspects, none is left for it.
      const int part = creationPartAt(objectType, i - firstIndex);
      if (part > partNumber) break;
      if (part != partNumber) continue;
      writeAspectBlock(file, *aspects[i].aspect, bounds);
    }
    // Reached without a match too, so a part with no aspects still yields a complete, empty
    // procedure.
    file.writeLine("    end;");
    file.writeLine();
  } catch (const Error& e) {
    throw e.prefixed("Error in writeCreateAspectsFunctionToFile: ");
  }
}

}  // namespace mervox

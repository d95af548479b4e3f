// A code generation run in a test folder (in memory unless a disk is asked
// for): the aspects table is written beside a pretend executable, the units
// land in the same folder.
#pragma once

#include <string>
#include <vector>

#include "support/test_support.h"

namespace mervox::test {

// One row of aspects.tab. set0 holds columns 5 to 13 (four units, four bound
// texts, the closing integer); every extra set holds its ten columns.
struct AspectRow {
  std::string id;
  std::string access = "obj.value";
  int transfer = 1;
  std::string name = "Value";
  int fieldType = 1;
  int indexType = 1;
  std::string set0 = "1\t2\t3\t4\t0\tMAX\t0.5\t12.345\t7";
  int extraCode = 0;
  std::string flags = "FALSE\tTRUE";
  std::vector<std::string> extraSets = {};
};

std::string tabLine(const AspectRow& row);
// The header line and the rows, CR LF ended.
std::string aspectsTable(const std::vector<AspectRow>& rows);
// count rows of one object type: identifiers prefix + number, access obj.fN.
std::vector<AspectRow> numberedRows(const std::string& prefix, int count, int transfer = 1);

inline const std::vector<std::string> kUnitFiles = {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas",
                                                    "ugen_g1.pas",  "ugen_g2.pas",  "ugen_g3.pas"};

class CodegenRun {
 public:
  explicit CodegenRun(TestFolder::Kind kind = TestFolder::inMemory) : dir(kind), run(dir, dir.file("mervox")) {}
  explicit CodegenRun(const std::vector<AspectRow>& rows) : CodegenRun() { writeTable(rows); }

  void writeTable(const std::vector<AspectRow>& rows) { dir.write("aspects.tab", aspectsTable(rows)); }
  void generate();
  std::string unit(const std::string& fileName) const { return dir.read(dir.file(fileName)); }
  // The lines of a unit without their CR LF.
  std::vector<std::string> unitLines(const std::string& fileName) const;

  TestFolder dir;
  TestSession run;
};

// The eleven head lines of a unit, as the frame writes them.
std::vector<std::string> unitHead(const std::string& unitName, const std::string& description);

// Lines appended to lines.
void append(std::vector<std::string>& lines, const std::vector<std::string>& more);

// Whether Free Pascal's compiler runs here.
bool fpcInstalled();
// Compiles the host program of the compile tests, with the units generated
// into dir and the stand-ins of the host's units, into dir; the compiler's
// exit status (0: it compiled). Its messages go to dir/fpc.log.
int compileHostProgram(const std::string& dir);

// Counts the lines equal to text.
int countLines(const std::vector<std::string>& lines, const std::string& text);

}  // namespace mervox::test

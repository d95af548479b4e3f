// Inputs of the report tests: a test folder (in memory) that is both the
// executable's and the current directory, with aspects.tab, groups.tab and
// Pascal sources in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace mervox::test {

struct AspectRow {
  std::string id;
  int fieldType = 1;
  int indexType = 1;
  std::string access;
};

// One aspects.tab row whose set 1 key is 0 (the row ends there).
inline std::string aspectRowLine(const AspectRow& row) {
  return row.id + "\tName of " + row.id + "\t" + std::to_string(row.fieldType) + "\t" + std::to_string(row.indexType) +
         "\t0\t0\t0\t0\t0\t0\t1\t1\t0\t0\tFALSE\tFALSE\t" + row.access + "\t0\t0";
}

inline std::string aspectsTab(const std::vector<AspectRow>& rows) {
  std::vector<std::string> lines{"identifier\tname\tfield type\tindex type"};
  for (const auto& row : rows) lines.push_back(aspectRowLine(row));
  return crlf(lines);
}

// A Pascal source with its declarations inside one aspect block.
inline std::string pascalBlock(const std::vector<std::string>& blockLines) {
  std::vector<std::string> lines{"unit x;", "interface", "  { aspects->start }"};
  lines.insert(lines.end(), blockLines.begin(), blockLines.end());
  lines.push_back("  { aspects->stop }");
  lines.push_back("end.");
  return crlf(lines);
}

struct ReportFolder {
  ReportFolder() : run(std::make_unique<TestSession>(dir, dir.file("mervox"))) {}
  Session& session() { return run->session; }
  RecordLists& lists() { return run->lists; }
  void writeAspects(const std::vector<AspectRow>& rows) { dir.write("aspects.tab", aspectsTab(rows)); }
  // The three Pascal sources; empty texts are written as empty files.
  void writeSources(const std::string& uhrecs, const std::string& uhsketch = {}, const std::string& uhsack = {}) {
    dir.write("uhrecs.pas", uhrecs);
    dir.write("uhsketch.pas", uhsketch);
    dir.write("uhsack.pas", uhsack);
  }
  void writeGroups(const std::vector<std::string>& lines) { dir.write("output/groups.tab", crlf(lines)); }
  std::string report(const std::string& name) const { return dir.read(dir.file(name)); }

  TestFolder dir;
  std::unique_ptr<TestSession> run;
};

}  // namespace mervox::test

#include "cli/named_paths.h"

#include <string>

#include "cli/usage_error.h"
#include "platform/files.h"
#include "textio/paths.h"

namespace mervox::cli {
namespace {

// Whether the separator at the end of path may go: "C:\" is a drive's root,
// which "C:" (the drive's current folder) is not.
bool dropsSeparator(const std::string& path) {
  if (path.size() < 2 || !endsFolder(path.back()) || path.back() == ':') return false;
  return !endsFolder(':') || path[path.size() - 2] != ':';
}

// What stands at the entry that path names: "forms/" is the folder forms,
// "aspects.tab/" the file aspects.tab.
platform::PathKind kindOfEntry(std::string path) {
  while (dropsSeparator(path)) path.pop_back();
  return platform::statusOf(path).kind;
}

// label: "--output-dir" or "SOURCE_DIR".
void check(ValueKind value, const std::string& label, const std::string& path) {
  if (value != ValueKind::file && value != ValueKind::folder && value != ValueKind::outputFolder) return;
  const platform::PathKind kind = kindOfEntry(path);
  const std::string named = label + " '" + path + "'";
  if (value == ValueKind::file) {
    if (kind == platform::PathKind::folder) throw UsageError(named + " is a folder");
    return;
  }
  if (kind == platform::PathKind::regularFile || kind == platform::PathKind::other) throw UsageError(named + " is not a folder");
  if (value == ValueKind::outputFolder && kind == platform::PathKind::nothing) throw UsageError(named + " does not exist");
}

}  // namespace

void checkNamedPaths(const Command& command, const ParsedLine& line) {
  for (const CommandOption* option : command.options) {
    auto given = line.values.find(option);
    if (given != line.values.end()) check(option->value, std::string("--") + option->name, given->second);
  }
  for (std::size_t i = 0; i < line.operands.size() && i < command.operands.size(); ++i)
    check(command.operands[i].value, command.operands[i].name, line.operands[i]);
}

}  // namespace mervox::cli

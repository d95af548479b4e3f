/*
 * Builds the help as plain text from the command table. usage() gives a command's one-line form,
 * which programHelp() takes as the term of an entry and commandHelp() as its first line. Both
 * append their sections in order to one growing string, through paragraphs and two-column entries
 * whose text appendWrapped() breaks into lines. Usage and example lines are not wrapped.
 */
#include "cli/help_text.h"

#include <string_view>
#include <vector>

namespace mervox::cli {
namespace {

constexpr std::size_t kWidth = 79;        // no line of the help is longer, but for a long word
constexpr std::size_t kColumn = 24;       // where the text of an entry starts
constexpr std::size_t kStatusColumn = 5;  // where the meaning of an exit status starts
constexpr std::size_t kRuleColumn = 31;   // where the meaning of a rule starts

// Appends text, its words wrapped at kWidth; the first line goes on from
// column `at`, the others start at column `indent`.
void appendWrapped(std::string& out, std::string_view text, std::size_t at, std::size_t indent) {
  // The column is counted, not read back from out, so the caller must already have written the
  // line up to at.
  std::size_t column = at;
  bool lineStart = true;
  while (!text.empty()) {
    std::size_t end = text.find(' ');
    std::string_view word = text.substr(0, end);
    // At the last word end is npos, and npos + 1 wraps to 0: without this test the same text would
    // be taken again forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Several spaces in a row give empty words; skipping them leaves one space in the output.
    if (word.empty()) continue;
    // The 1 is the space before the word: from column 70 a word of 8 characters ends at 79 and
    // stays, one of 9 moves down. A word at the start of a line is put there whatever its length,
    // so a long one is neither split nor preceded by an empty line.
    if (!lineStart && column + 1 + word.size() > kWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineStart = false;
  }
}

void appendParagraph(std::string& out, std::string_view text) {
  appendWrapped(out, text, 0, 0);
  out += '\n';
}

// "  TERM  text", the text at column (on the next line when the term is long).
void appendEntry(std::string& out, std::string_view term, std::string_view text, std::size_t column = kColumn) {
  out += "  ";
  out += term;
  std::size_t at = 2 + term.size();
  // At least two spaces part the term from its text. With column 24 a term of 20 characters still
  // fits (2 + 20 + 2), and one of 21 sends the text to the next line.
  if (at + 2 <= column) {
    out.append(column - at, ' ');
  } else {
    out += '\n';
    out.append(column, ' ');
  }
  appendWrapped(out, text, column, column);
  out += '\n';
}

// Without a short name, four spaces stand in for the four characters of "-v, ", so that the long
// names line up.
std::string optionTerm(const CommandOption& option) {
  std::string term = option.shortName != 0 ? std::string{'-', option.shortName, ','} + " " : "    ";
  term += "--";
  term += option.name;
  if (option.value != ValueKind::none) {
    term += ' ';
    term += metavarOf(option);
  }
  return term;
}

// "Write the seven ..." from "write the seven ...".
std::string sentence(std::string_view summary) {
  std::string text(summary);
  // Only a to z are changed, by plain arithmetic, so the result does not depend on the locale. The
  // full stop is added here, so a summary is written without one.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text + ".";
}

// "the aspects table (default: aspects.tab)".
std::string withFallback(const char* help, const char* fallback) {
  std::string text = help;
  // An empty fallback counts as none: flags carry "" and get no default note.
  if (fallback != nullptr && fallback[0] != '\0') text = text + " (default: " + fallback + ")";
  return text;
}

void appendOptions(std::string& out, const std::vector<const CommandOption*>& options) {
  out += "\nOptions:\n";
  for (const CommandOption* option : options)
    appendEntry(out, optionTerm(*option), withFallback(option->help, option->fallback));
}

// done and example are used without a test, so each command in the table must set them although
// the fields start as nullptr. Only failure may be null, which drops the entry for status 1.
void appendEnd(std::string& out, const char* done, const char* failure, const char* example) {
  out += "\nExit status:\n";
  appendEntry(out, "0", done, kStatusColumn);
  if (failure != nullptr) appendEntry(out, "1", failure, kStatusColumn);
  appendEntry(out, "2", "usage error", kStatusColumn);
  out += "\nExample:\n  ";
  out += example;
  out += '\n';
}

}  // namespace

std::string usage(const Command& command) {
  std::string text = command.name;
  for (const CommandOption* option : command.options) {
    text += " [";
    // The short name, where there is one, replaces the long name here, which keeps the line short;
    // optionTerm() shows both.
    text += option->shortName != 0 ? std::string{'-', option->shortName} : std::string("--") + option->name;
    if (option->value != ValueKind::none) {
      text += ' ';
      text += metavarOf(*option);
    }
    text += ']';
  }
  // Optional operands share one pair of brackets, as in "[A B]", because either none or all of
  // them are given.
  if (command.operands.empty()) return text;
  text += command.operandsOptional ? " [" : " ";
  for (std::size_t i = 0; i < command.operands.size(); ++i) {
    if (i > 0) text += ' ';
    text += command.operands[i].name;
  }
  if (command.operandsOptional) text += ']';
  return text;
}

std::string programHelp() {
  std::string out =
      "Usage: mervox-cli [-v] COMMAND [OPTION]... [ARGUMENT]...\n"
      "  or:  mervox-cli help [COMMAND]\n"
      "  or:  mervox-cli --help | --version\n";
  appendParagraph(out,
                  "Runs the jobs of the Mervox window from the command line: generates the seven Pascal units of "
                  "the host simulation from its aspects table, checks the table against the simulation's Pascal "
                  "sources and its groups table, and keeps the hints tables and the RTF help file in step with "
                  "them. Paths are taken relative to the working directory. The options follow the command; -v "
                  "may also stand before it.");
  out += "\nCommands:\n";
  // A usage of more than 20 characters has its summary on the line below, as appendEntry() does
  // with any long term.
  for (const Command& command : commands()) appendEntry(out, usage(command), command.summary);
  appendOptions(out, programOptions());
  out += "\n";
  appendParagraph(out, "Run 'mervox-cli help COMMAND' for the options and arguments of one command.");
  appendEnd(out, "done, also when a read-only output was left alone",
            "the job failed, lint found something, or --check found something out of step",
            "mervox-cli generate-code --aspects tables/aspects.tab --output-dir src/generated");
  return out;
}

std::string commandHelp(const Command& command) {
  std::string out = "Usage: mervox-cli " + usage(command) + "\n";
  appendParagraph(out, sentence(command.summary));
  if (!command.operands.empty()) {
    out += "\nArguments:\n";
    for (const Operand& operand : command.operands)
      appendEntry(out, operand.name, withFallback(operand.help, operand.fallback));
  }
  // optionsOf() adds -h, which the usage line above lacks because usage() reads command.options
  // alone.
  appendOptions(out, optionsOf(command));
  if (command.rules != nullptr) {
    out += "\nFindings, by the names of their rules:\n";
    for (const DiagnosticRule* rule : command.rules())
      appendEntry(out, rule->name, "(" + std::string(severityName(rule->severity)) + ") " + std::string(rule->summary),
                  kRuleColumn);
  }
  appendEnd(out, command.done, command.failure, command.example);
  return out;
}

}  // namespace mervox::cli

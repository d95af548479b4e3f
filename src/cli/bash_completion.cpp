/*
 * Builds the bash completion script of mervox-cli by filling the marks of a fixed shell template
 * with text made from the command table. A pass over commands() gives each command's options and a
 * case entry for each operand position; a pass over programOptions() gives the entries for options
 * that take a value. When it runs, the script finds the command, counts the operands before the
 * cursor, and picks an entry by option, by command or by command:operand. Names and choices are
 * inserted as they stand, so they must be plain shell words.
 */
#include "cli/bash_completion.h"

#include <string_view>

#include "cli/command_table.h"

namespace mervox::cli {
namespace {

// The script's logic; the @NAMES@ are filled in from the command table.
constexpr std::string_view kScript = R"(# bash completion for mervox-cli                          -*- shell-script -*-
# Made from the table of commands of mervox-cli @VERSION@.

_mervox_cli_words()
{
    COMPREPLY=($(compgen -W "$1" -- "$cur"))
}

_mervox_cli_paths()
{
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen "$1" -- "$cur"))
}

_mervox_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local i word command= operand=0 dashes=

    # The command is the first word that is no option; after it, the words
    # that are neither options nor their values are its operands.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $command ]]; then
            [[ $word == -* ]] || command=$word
        elif [[ -n $dashes ]]; then
            ((operand++))
        else
            case $word in
                --) dashes=1 ;;
                @VALUE_OPTIONS@)
                    # --opt VALUE, or --opt=VALUE split at the "=".
                    if [[ ${COMP_WORDS[i + 1]-} == = ]]; then ((i += 2)); else ((i++)); fi ;;
                -*) ;;
                *) ((operand++)) ;;
            esac
        fi
    done

    # The value of an option: after "--opt", "--opt=" or "--opt=partial".
    local option=
    if [[ $cur == = ]]; then
        option=$prev
        cur=
    elif [[ $prev == = ]]; then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ -z $dashes ]]; then
        option=$prev
    fi
    if [[ -n $command && -z $dashes ]]; then
        case $option in
@OPTION_VALUES@
        esac
    fi

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            _mervox_cli_words "@GLOBAL_OPTIONS@"
        else
            _mervox_cli_words "@COMMANDS@"
        fi
        return
    fi
    if [[ -z $dashes && $cur == -* ]]; then
        case $command in
@COMMAND_OPTIONS@
        esac
        return
    fi
    case $command:$operand in
@OPERANDS@
    esac
}

complete -F _mervox_cli mervox-cli
)";

// Only the first occurrence is replaced, and a name that is not found leaves the text as it is; so
// each mark stands just once in the template.
void replace(std::string& text, std::string_view name, const std::string& value) {
  std::size_t at = text.find(name);
  if (at != std::string::npos) text.replace(at, name.size(), value);
}

// What completes a value or an operand of this kind; ":" (nothing) for none.
std::string completionOf(ValueKind value, const std::string& commandNames) {
  switch (value) {
    case ValueKind::file: return "_mervox_cli_paths -f";
    case ValueKind::folder:
    case ValueKind::outputFolder: return "_mervox_cli_paths -d";
    case ValueKind::command: return "_mervox_cli_words \"" + commandNames + "\"";
    // These kinds have no words here: bashCompletion() takes those of a choice option from its
    // choices.
    case ValueKind::choice:
    case ValueKind::choiceList:
    case ValueKind::none: break;
  }
  // An empty text would leave "; return" with no command before it in an option's entry, which is
  // a syntax error in bash.
  return ":";
}

// For the options before the command this gives "-v --verbose -h --help --version".
std::string optionWords(const std::vector<const CommandOption*>& options) {
  std::string words;
  for (const CommandOption* option : options) {
    if (option->shortName != 0) words += std::string(words.empty() ? "" : " ") + '-' + option->shortName;
    words += std::string(words.empty() ? "" : " ") + "--" + option->name;
  }
  return words;
}

}  // namespace

std::string bashCompletion() {
  std::string commandNames, valueOptions, optionValues, commandOptions, operands;
  // The list must be complete before the next loop, since an operand that names a command is
  // completed with all of it.
  for (const Command& command : commands()) commandNames += std::string(commandNames.empty() ? "" : " ") + command.name;
  for (const Command& command : commands()) {
    commandOptions += std::string("            ") + command.name + ") _mervox_cli_words \"" +
                      optionWords(optionsOf(command)) + "\" ;;\n";
    // The positions count from 0, as the script's operand counter does: "aspect-report:0" to
    // "aspect-report:2" have entries, and a fourth operand matches none.
    for (std::size_t i = 0; i < command.operands.size(); ++i)
      operands += std::string("        ") + command.name + ":" + std::to_string(i) + ") " +
                  completionOf(command.operands[i].value, commandNames) + " ;;\n";
  }
  for (const CommandOption* option : programOptions()) {
    // A flag must stay out of the value options, or the script would skip the word after it and
    // miscount the operands.
    if (option->value == ValueKind::none) continue;
    std::string name = std::string("--") + option->name;
    // Joined by "|", the names form one case pattern.
    valueOptions += std::string(valueOptions.empty() ? "" : "|") + name;
    std::string completion = completionOf(option->value, commandNames);
    if (option->choices != nullptr) {
      std::string words;
      for (const std::string& word : option->choices()) words += (words.empty() ? "" : " ") + word;
      completion = "_mervox_cli_words \"" + words + "\"";
    }
    optionValues += "            " + name + ") " + completion + "; return ;;\n";
  }
  std::string script(kScript);
  replace(script, "@VERSION@", MERVOX_VERSION);
  replace(script, "@VALUE_OPTIONS@", valueOptions);
  // This mark is replaced together with its line end, as each entry brings its own; otherwise an
  // empty line would be left.
  replace(script, "@OPTION_VALUES@\n", optionValues);
  replace(script, "@GLOBAL_OPTIONS@", optionWords(leadingOptions()));
  replace(script, "@COMMANDS@", commandNames);
  replace(script, "@COMMAND_OPTIONS@\n", commandOptions);
  replace(script, "@OPERANDS@\n", operands);
  return script;
}

}  // namespace mervox::cli

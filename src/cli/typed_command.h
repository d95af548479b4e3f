// A row of the command table made from a struct of typed fields: each option
// and operand is bound to the field it fills, so that the command's code
// reads its arguments by field name (a misspelt one does not compile), a
// flag can only fill a bool and a value only a string.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cli/command_table.h"

namespace mervox::cli {

// An option of a command and the field of Fields it fills: a flag whether it
// was given, a value option the last value given or else its fallback.
template <typename Fields>
class OptionField {
 public:
  OptionField(const FlagOption& option, bool Fields::*flag) : option_(&option), flag_(flag) {}
  OptionField(const ValueOption& option, std::string Fields::*text) : option_(&option), text_(text) {}
  OptionField(const ChoiceOption& option, std::string Fields::*text) : option_(&option), text_(text) {}

  const CommandOption* option() const { return option_; }
  void fill(const ParsedLine& line, Fields& fields) const {
    if (flag_ != nullptr) {
      fields.*flag_ = line.flags.count(option_) != 0;
      return;
    }
    auto given = line.values.find(option_);
    fields.*text_ = given != line.values.end() ? given->second : option_->fallback;
  }

 private:
  const CommandOption* option_;
  bool Fields::*flag_ = nullptr;
  std::string Fields::*text_ = nullptr;
};

// An operand and the field it fills: the operand given in its place, or else its fallback.
template <typename Fields>
struct OperandField {
  Operand operand;
  std::string Fields::*text;
};

// The table's row of a command whose fields are Fields: its options and
// operands in usage order, and run, called with the fields filled once.
template <typename Fields>
Command typedCommand(const CommandText& text, const std::vector<OptionField<Fields>>& options,
                     const std::vector<OperandField<Fields>>& operands, int (*run)(const Fields&)) {
  Command command;
  static_cast<CommandText&>(command) = text;
  for (const OptionField<Fields>& field : options) command.options.push_back(field.option());
  for (const OperandField<Fields>& field : operands) command.operands.push_back(field.operand);
  command.run = [options, operands, run](const ParsedLine& line) {
    Fields fields;
    for (const OptionField<Fields>& field : options) field.fill(line, fields);
    for (std::size_t i = 0; i < operands.size(); ++i)
      fields.*(operands[i].text) = i < line.operands.size() ? line.operands[i] : operands[i].operand.fallback;
    return run(fields);
  };
  return command;
}

}  // namespace mervox::cli

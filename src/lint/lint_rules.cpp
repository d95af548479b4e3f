/*
 * Defines each rule through one of four helpers that tie a severity to a claim, and collects the
 * addresses in one list that is searched by name. A new rule needs its declaration in the header,
 * its definition here and its place in lintRules; without the last, lintRuleNamed does not find
 * it.
 */
#include "lint/lint_rules.h"

namespace mervox {

namespace {

// What a rule claims decides its severity: an error where no units can be
// built, a warning where the units lose something or come near a limit.
constexpr DiagnosticRule stopsGeneration(std::string_view name, std::string_view summary) {
  // The helpers are constexpr and get string literals, so the rules are initialised before any
  // dynamic initialisation and can be used from there.
  return {name, Severity::error, summary, kStopsGeneration};
}
constexpr DiagnosticRule rejectedByFpc(std::string_view name, std::string_view summary) {
  // An error although generation runs to its end: the units are written, but do not compile.
  return {name, Severity::error, summary, kRejectedByFpc};
}
constexpr DiagnosticRule losesInformation(std::string_view name, std::string_view summary) {
  return {name, Severity::warning, summary, kLosesInformation};
}
constexpr DiagnosticRule nearLimit(std::string_view name, std::string_view summary) {
  // Only a warning, since the limit is not known to be passed.
  return {name, Severity::warning, summary, kNearLimit};
}

}  // namespace

const DiagnosticRule kUtf16TableRule =
    losesInformation("utf16-table", "The table is UTF-16 text, which reads as garbage.");
const DiagnosticRule kMissingHeaderRule =
    losesInformation("missing-header", "Line 1 reads as an aspect row, but it is skipped as the header.");
const DiagnosticRule kCtrlZBeforeEndRule =
    losesInformation("ctrl-z-before-end", "A Ctrl-Z ends the table before the end of the file.");
const DiagnosticRule kTooFewColumnsRule =
    losesInformation("too-few-columns", "A row ends early, and its reading takes columns of the next line.");
const DiagnosticRule kTooManyColumnsRule =
    losesInformation("too-many-columns", "A row has more than 48 columns: the rest of its line is read as a row.");
const DiagnosticRule kInvalidNumberRule =
    stopsGeneration("invalid-number", "An integer or real column holds no number: the reading stops.");
const DiagnosticRule kInvalidBooleanRule =
    stopsGeneration("invalid-boolean", "A flag column holds neither TRUE nor FALSE: the reading stops.");
// lintGroupsTable uses this rule too, for each reading error other than a full list.
const DiagnosticRule kLoneCarriageReturnRule = stopsGeneration(
    "lone-carriage-return", "A carriage return without its line feed ends a column: the reading stops.");
// Shared with the groups table, where lintGroupsTable recognises the case by the message of the
// error.
const DiagnosticRule kTooManyRowsRule =
    stopsGeneration("too-many-rows", "The table has more rows than a list holds (16368): the reading stops.");
// boundProblem tells these texts from those that convert; empty texts, blanks and keywords are no
// finding.
const DiagnosticRule kBoundNotConvertedRule = losesInformation(
    "bound-not-converted", "A bound of set 0 is no number with the decimal separator in force, and becomes 0.0.");
// Kept apart from the next rule because the bound is lost altogether; BoundWriting::otherwise
// reports both cases, as 0.0 also reads back as another value.
const DiagnosticRule kBoundWrittenAsZeroRule =
    losesInformation("bound-written-as-zero", "A bound other than 0 is written as 0.0 in the units.");
const DiagnosticRule kBoundWrittenOtherwiseRule = losesInformation(
    "bound-written-otherwise", "A bound is written in the units as another value than the one the table gives.");
// The read keeps the low 16 bits: 70000 becomes 70000 - 65536 = 4464.
const DiagnosticRule kIntegerWrapsRule =
    losesInformation("integer-wraps", "An integer outside -32768 to 32767 wraps around to another value.");
// One pair that wraps the whole text does not count, as dropsInnerQuotes has it.
const DiagnosticRule kQuotesDroppedRule =
    losesInformation("quotes-dropped", "Double quotes inside a text are dropped.");
const DiagnosticRule kTextCutAt255Rule =
    losesInformation("text-cut-at-255", "A column of more than 255 characters is cut when it is read.");
// This cut comes after the one at 255: a stored text of 100 characters meets only this one, a text
// of 300 meets both.
const DiagnosticRule kTextCutAt80Rule =
    losesInformation("text-cut-at-80", "A text of more than 80 characters is cut when it is stored.");
const DiagnosticRule kObjectTypeMissingRule = stopsGeneration(
    "object-type-missing",
    "An identifier without the marker of an object type follows aspects with one: code generation stops.");
// The position alone separates this warning from the error above: in a list of no type, plant, no
// type, the first aspect falls under this rule and the third under the other.
const DiagnosticRule kLeadingObjectTypeMissingRule =
    losesInformation("leading-object-type-missing",
                     "Aspects without the marker of an object type before all others get their constant only.");
const DiagnosticRule kTransferTypeUnknownRule =
    stopsGeneration("transfer-type-unknown", "A transfer type is none of 1 to 7 and 100: code generation stops.");
// With the types bag, plant, bag there are three runs, and the transfer procedure of the bag
// appears twice.
const DiagnosticRule kTypeInTwoRunsRule = rejectedByFpc(
    "type-in-two-runs", "The aspects of one object type stand in two runs: a transfer procedure is written twice.");
const DiagnosticRule kEmptyTransferCaseRule =
    rejectedByFpc("empty-transfer-case", "A run of aspects all of transfer type 100 gives an empty case.");
// Rows dropped after errors matter to this rule and the next: DroppedRows records them, because
// the missing aspects may be there once those rows read.
const DiagnosticRule kNoAspectsRule =
    rejectedByFpc("no-aspects", "No aspect has an object type: ugenkeys.pas has no transfer procedure.");
const DiagnosticRule kDeclaredTransferMissingRule = rejectedByFpc(
    "declared-transfer-missing", "An object type that the interface declares a transfer procedure for has no aspect.");
const DiagnosticRule kNotAnIdentifierRule = rejectedByFpc("not-an-identifier", "A field ID is no Pascal identifier.");
// reservedWordAsName finds such a word in a field access, which gives a clearer reason than the
// next rule.
const DiagnosticRule kReservedWordIdentifierRule = rejectedByFpc(
    "reserved-word-identifier", "A field ID, or a name in a field access, is a word that Pascal reserves.");
// Concerns transfer types 1 to 5, whose entries pass the access as a variable; parseDesignator
// gives nullopt for such a text.
const DiagnosticRule kFieldAccessNotDesignatorRule = rejectedByFpc(
    "field-access-not-designator", "A field access that a transfer procedure passes as a variable is no variable.");
// Two apostrophes in a row stand for one inside a Pascal constant and do not end it.
const DiagnosticRule kTextBreaksStringLiteralRule = rejectedByFpc(
    "text-breaks-string-literal", "A field ID holds an apostrophe, which ends its string constant in a creation call.");
const DiagnosticRule kDuplicateIdentifierRule =
    rejectedByFpc("duplicate-identifier", "A field ID repeats another constant of ugenkeys.pas.");
// The offset counts from the first plant aspect, not from the start of the table.
const DiagnosticRule kPlantAspectNotCreatedRule = losesInformation(
    "plant-aspect-not-created", "A plant aspect beyond offset 300 is created by no creation procedure.");
const DiagnosticRule kProcedureTooComplexRule = rejectedByFpc(
    "procedure-too-complex", "A generated procedure takes more registers than fpc allows: \"Procedure too complex\".");
const DiagnosticRule kProcedureNearLimitRule =
    nearLimit("procedure-near-limit",
              "A generated procedure comes within 5 % of the registers that fpc allows, or may pass them.");
const DiagnosticRule kGroupsBlankLineRule =
    losesInformation("groups-blank-line", "A blank line of groups.tab is read as a groups row.");
const DiagnosticRule kGroupsOneColumnRule =
    losesInformation("groups-one-column", "A groups row of one column takes its identifier from the next line.");
// Reported at the line that is lost, not at the row that causes it. A row of two columns leads to
// this finding alone, while blank lines and rows of one column have their own rule as well.
const DiagnosticRule kGroupsRowHiddenRule =
    losesInformation("groups-row-hidden", "A groups row is passed over: the row before it reads into its line.");

// The list is built on the first call and lasts for the rest of the run, so callers may keep the
// pointers. Its order is that of the header and has to be kept by hand.
const std::vector<const DiagnosticRule*>& lintRules() {
  static const std::vector<const DiagnosticRule*> rules = {
      &kUtf16TableRule,
      &kMissingHeaderRule,
      &kCtrlZBeforeEndRule,
      &kTooFewColumnsRule,
      &kTooManyColumnsRule,
      &kInvalidNumberRule,
      &kInvalidBooleanRule,
      &kLoneCarriageReturnRule,
      &kTooManyRowsRule,
      &kBoundNotConvertedRule,
      &kBoundWrittenAsZeroRule,
      &kBoundWrittenOtherwiseRule,
      &kIntegerWrapsRule,
      &kQuotesDroppedRule,
      &kTextCutAt255Rule,
      &kTextCutAt80Rule,
      &kObjectTypeMissingRule,
      &kLeadingObjectTypeMissingRule,
      &kTransferTypeUnknownRule,
      &kTypeInTwoRunsRule,
      &kEmptyTransferCaseRule,
      &kNoAspectsRule,
      &kDeclaredTransferMissingRule,
      &kNotAnIdentifierRule,
      &kReservedWordIdentifierRule,
      &kFieldAccessNotDesignatorRule,
      &kTextBreaksStringLiteralRule,
      &kDuplicateIdentifierRule,
      &kPlantAspectNotCreatedRule,
      &kProcedureTooComplexRule,
      &kProcedureNearLimitRule,
      &kGroupsBlankLineRule,
      &kGroupsOneColumnRule,
      &kGroupsRowHiddenRule,
  };
  return rules;
}

// The comparison is exact, case included, and the first match wins, so names must be distinct.
const DiagnosticRule* lintRuleNamed(std::string_view name) {
  for (const DiagnosticRule* rule : lintRules())
    if (rule->name == name) return rule;
  return nullptr;
}

}  // namespace mervox

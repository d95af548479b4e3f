/*
 * Defines the rules as single objects and gathers their addresses into one list for each report.
 * Findings carry a pointer to their rule, and the SARIF writer finds a rule's index by that
 * pointer, so the lists point at these objects and hold no copies.
 */
#include "reports/report_rules.h"

namespace mervox {

// A const at namespace scope is private to its source file by default; the extern declarations in
// the included header give these rules external linkage.
const DiagnosticRule kFieldTypeMismatchRule{
    "field-type-mismatch", Severity::warning,
    "An aspect has another field type in aspects.tab than its variable in the Pascal sources."};
const DiagnosticRule kIndexTypeMismatchRule{
    "index-type-mismatch", Severity::warning,
    "An aspect has another index type in aspects.tab than its variable in the Pascal sources."};
const DiagnosticRule kAspectWithoutVariableRule{
    "aspect-without-variable", Severity::warning,
    "An aspect has no variable in the aspect blocks of the Pascal sources."};
const DiagnosticRule kVariableWithoutAspectRule{"variable-without-aspect", Severity::warning,
                                                "A variable of an aspect block has no aspect in aspects.tab."};
const DiagnosticRule kAspectNotInGroupsRule{"aspect-not-in-groups", Severity::warning,
                                            "An aspect matches no row of groups.tab."};
const DiagnosticRule kGroupRowNotInAspectsRule{"group-row-not-in-aspects", Severity::warning,
                                               "A row of groups.tab matches no aspect."};
const DiagnosticRule kGroupRowMatchedTwiceRule{"group-row-matched-twice", Severity::warning,
                                               "A row of groups.tab matches two or more aspects."};

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference. Used as a tool's rules, its order sets the SARIF indexes: kAspectWithoutVariableRule
// gets 2.
const std::vector<const DiagnosticRule*>& aspectReportRules() {
  static const std::vector<const DiagnosticRule*> rules = {&kFieldTypeMismatchRule, &kIndexTypeMismatchRule,
                                                           &kAspectWithoutVariableRule, &kVariableWithoutAspectRule};
  return rules;
}

// A rule left out of this list can still be reported, but with the list as the tool's rules its
// SARIF results have no ruleIndex.
const std::vector<const DiagnosticRule*>& groupReportRules() {
  static const std::vector<const DiagnosticRule*> rules = {&kAspectNotInGroupsRule, &kGroupRowNotInAspectsRule,
                                                           &kGroupRowMatchedTwiceRule};
  return rules;
}

}  // namespace mervox

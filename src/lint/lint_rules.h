// The kinds of finding of the linter, each with its stable name (shown in
// the text as "[bound-not-converted]", and what --disable takes), its
// severity and what it claims: an error where code generation stops or Free
// Pascal rejects the units (both leave no units to build with), a warning
// where information is lost on the way or a limit comes near.
#pragma once

#include <string_view>
#include <vector>

#include "textio/diagnostics.h"

namespace mervox {

// What the findings of a rule claim, as the rules' lists give it to machines.
inline constexpr std::string_view kStopsGeneration = "stops-generation";
inline constexpr std::string_view kRejectedByFpc = "rejected-by-fpc";
inline constexpr std::string_view kLosesInformation = "loses-information";
inline constexpr std::string_view kNearLimit = "near-limit";

// How the table is read.
extern const DiagnosticRule kUtf16TableRule;
extern const DiagnosticRule kMissingHeaderRule;
extern const DiagnosticRule kCtrlZBeforeEndRule;
extern const DiagnosticRule kTooFewColumnsRule;
extern const DiagnosticRule kTooManyColumnsRule;
// Where the reading stops.
extern const DiagnosticRule kInvalidNumberRule;
extern const DiagnosticRule kInvalidBooleanRule;
extern const DiagnosticRule kLoneCarriageReturnRule;
extern const DiagnosticRule kTooManyRowsRule;
// What a column's text becomes.
extern const DiagnosticRule kBoundNotConvertedRule;
extern const DiagnosticRule kBoundWrittenAsZeroRule;
extern const DiagnosticRule kBoundWrittenOtherwiseRule;
extern const DiagnosticRule kIntegerWrapsRule;
extern const DiagnosticRule kQuotesDroppedRule;
extern const DiagnosticRule kTextCutAt255Rule;
extern const DiagnosticRule kTextCutAt80Rule;
// What code generation and Free Pascal make of the rows.
extern const DiagnosticRule kObjectTypeMissingRule;
extern const DiagnosticRule kLeadingObjectTypeMissingRule;
extern const DiagnosticRule kTransferTypeUnknownRule;
extern const DiagnosticRule kTypeInTwoRunsRule;
extern const DiagnosticRule kEmptyTransferCaseRule;
extern const DiagnosticRule kNoAspectsRule;
extern const DiagnosticRule kDeclaredTransferMissingRule;
extern const DiagnosticRule kNotAnIdentifierRule;
extern const DiagnosticRule kReservedWordIdentifierRule;
extern const DiagnosticRule kFieldAccessNotDesignatorRule;
extern const DiagnosticRule kTextBreaksStringLiteralRule;
extern const DiagnosticRule kDuplicateIdentifierRule;
extern const DiagnosticRule kPlantAspectNotCreatedRule;
extern const DiagnosticRule kProcedureTooComplexRule;
extern const DiagnosticRule kProcedureNearLimitRule;
// groups.tab.
extern const DiagnosticRule kGroupsBlankLineRule;
extern const DiagnosticRule kGroupsOneColumnRule;
extern const DiagnosticRule kGroupsRowHiddenRule;

// Every rule of the linter, in the order above.
const std::vector<const DiagnosticRule*>& lintRules();
// The rule of that name; nullptr for none.
const DiagnosticRule* lintRuleNamed(std::string_view name);

}  // namespace mervox

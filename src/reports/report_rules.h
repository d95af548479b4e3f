// The kinds of finding of the two reports (their --diagnostics), with the
// stable names that machines read them by.
#pragma once

#include <vector>

#include "textio/diagnostics.h"

namespace mervox {

// The aspect report.
extern const DiagnosticRule kFieldTypeMismatchRule;
extern const DiagnosticRule kIndexTypeMismatchRule;
extern const DiagnosticRule kAspectWithoutVariableRule;
extern const DiagnosticRule kVariableWithoutAspectRule;
// The group report.
extern const DiagnosticRule kAspectNotInGroupsRule;
extern const DiagnosticRule kGroupRowNotInAspectsRule;
extern const DiagnosticRule kGroupRowMatchedTwiceRule;

const std::vector<const DiagnosticRule*>& aspectReportRules();
const std::vector<const DiagnosticRule*>& groupReportRules();

}  // namespace mervox

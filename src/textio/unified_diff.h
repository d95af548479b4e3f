// A unified diff of two versions of a text file, as diff -u prints it: the
// lines that differ with three lines of context, under a head naming the two.
#pragma once

#include <string>
#include <string_view>

namespace mervox {

// Empty when the texts are equal. Lines end at a line feed and are compared
// and printed with every other byte (a carriage return stays at the end of
// its line); a last line without a line feed is marked as such.
std::string unifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel);

}  // namespace mervox

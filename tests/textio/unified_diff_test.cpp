// Unified diffs as diff -u prints them.
#include <gtest/gtest.h>

#include "textio/unified_diff.h"

namespace mervox {
namespace {

TEST(UnifiedDiff, HunksWithThreeLinesOfContext) {
  std::string old, changed;
  for (int i = 1; i <= 12; ++i) {
    old += "line " + std::to_string(i) + "\r\n";
    changed += (i == 6 ? std::string("line six") : "line " + std::to_string(i)) + "\r\n";
  }
  EXPECT_EQ(unifiedDiff(old, changed, "a.pas", "a.pas (new)"),
            "--- a.pas\n+++ a.pas (new)\n@@ -3,7 +3,7 @@\n line 3\r\n line 4\r\n line 5\r\n-line 6\r\n+line six\r\n"
            " line 7\r\n line 8\r\n line 9\r\n");
  // Equal texts give no header lines either.
  EXPECT_EQ(unifiedDiff(old, old, "a", "b"), "");
}

TEST(UnifiedDiff, EmptySidesAndMissingLineEnds) {
  // A side without lines starts at 0, not 1.
  EXPECT_EQ(unifiedDiff("", "a\nb\n", "x", "y"), "--- x\n+++ y\n@@ -0,0 +1,2 @@\n+a\n+b\n");
  EXPECT_EQ(unifiedDiff("a\nb\n", "", "x", "y"), "--- x\n+++ y\n@@ -1,2 +0,0 @@\n-a\n-b\n");
  // The missing final line feed alone makes the last lines differ, so b is removed and added
  // again.
  EXPECT_EQ(unifiedDiff("a\nb\n", "a\nb", "x", "y"),
            "--- x\n+++ y\n@@ -1,2 +1,2 @@\n a\n-b\n+b\n\\ No newline at end of file\n");
}

}  // namespace
}  // namespace mervox

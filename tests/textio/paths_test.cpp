// The folder of a path and the name in it: on POSIX the folder ends at the
// last "/" and a backslash is a character of a name; on Windows it ends at
// the last "\", "/" or the colon of a drive, UNC paths included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textio/paths.h"

namespace mervox {
namespace {

struct PathCase {
  std::string path;
  std::string folder;
  std::string name;
};

TEST(Paths, TheFolderEndsAtTheLastSeparator) {
  std::vector<PathCase> cases = {
      {"aspects.tab", "", "aspects.tab"},
      {"sub/aspects.tab", "sub/", "aspects.tab"},
      {"/tmp/x/", "/tmp/x/", ""},
      {"./out//ugenkeys.pas", "./out//", "ugenkeys.pas"},
  };
#ifdef _WIN32
  cases.insert(cases.end(), {
                                {"sub\\aspects.tab", "sub\\", "aspects.tab"},
                                {"C:aspects.tab", "C:", "aspects.tab"},
                                {"C:\\data/hints\\asphints.tab", "C:\\data/hints\\", "asphints.tab"},
                                {"\\\\server\\share\\asphints.tab", "\\\\server\\share\\", "asphints.tab"},
                                {"sub/forms\\", "sub/forms\\", ""},
                            });
#else
  cases.insert(cases.end(), {
                                {"sub\\aspects.tab", "", "sub\\aspects.tab"},
                                {"C:aspects.tab", "", "C:aspects.tab"},
                                {"dir/back\\slash.tab", "dir/", "back\\slash.tab"},
                            });
#endif
  for (const PathCase& c : cases) {
    EXPECT_EQ(directoryOf(c.path), c.folder) << c.path;
    EXPECT_EQ(fileNameOf(c.path), c.name) << c.path;
  }
}

// A name goes after a folder's own separator, or after a "/" that is added.
TEST(Paths, ANameJoinsAFolder) {
  EXPECT_EQ(joinPath("", "ugenkeys.pas"), "ugenkeys.pas");
  EXPECT_EQ(joinPath("out", "ugenkeys.pas"), "out/ugenkeys.pas");
  EXPECT_EQ(joinPath("out/", "ugenkeys.pas"), "out/ugenkeys.pas");
  EXPECT_EQ(asFolder("forms"), "forms/");
  EXPECT_EQ(asFolder("forms/"), "forms/");
#ifdef _WIN32
  EXPECT_EQ(joinPath("out\\", "ugenkeys.pas"), "out\\ugenkeys.pas");
  EXPECT_EQ(asFolder("forms\\"), "forms\\");
  EXPECT_EQ(asFolder("C:"), "C:");  // the drive's current folder, not its root
#else
  EXPECT_EQ(asFolder("forms\\"), "forms\\/");
  EXPECT_EQ(asFolder("C:"), "C:/");
#endif
}

}  // namespace
}  // namespace mervox

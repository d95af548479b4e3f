// The layers of --check and --if-changed in front of a file layer in memory:
// what they keep, what they write, and that failures end as without them.
#include <gtest/gtest.h>

#include "textio/error.h"
#include "textio/memory_file_layer.h"
#include "textio/output_capture.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

void writeFile(FileLayer& files, const std::string& path, const std::string& text, std::size_t bufferSize = 4) {
  TextWriter out(path, files.create(path), bufferSize);
  out.write(text);
  out.close();
}

TEST(CheckedOutputs, KeepsWhatWouldBeWrittenAndWritesNothing) {
  MemoryFileLayer disk;
  disk.files["same.txt"] = {"same bytes", true};  // read-only: the guard lets it pass, nothing is written
  disk.files["old.txt"] = {"old bytes"};
  CheckedOutputs checked(disk);
  EXPECT_FALSE(checked.isReadOnly("same.txt"));
  writeFile(checked, "same.txt", "same bytes");
  writeFile(checked, "old.txt", "new bytes");
  writeFile(checked, "missing.txt", "");
  ASSERT_EQ(checked.outputs().size(), 3u);
  EXPECT_FALSE(checked.differs(checked.outputs()[0]));
  EXPECT_TRUE(checked.differs(checked.outputs()[1]));
  EXPECT_TRUE(checked.differs(checked.outputs()[2]));  // missing: differs even from nothing
  EXPECT_EQ(disk.files["old.txt"].bytes, "old bytes");
  EXPECT_EQ(disk.files.count("missing.txt"), 0u);
  // A replacement is kept when the job commits it, and only then.
  { std::unique_ptr<Replacement> dropped = checked.createReplacement("hints.tab"); }
  std::unique_ptr<Replacement> replacement = checked.createReplacement("hints.tab");
  replacement->write("rows", 4);
  replacement->commit();
  ASSERT_EQ(checked.outputs().size(), 4u);
  EXPECT_EQ(checked.outputs()[3].bytes, "rows");
  EXPECT_EQ(disk.files.count("hints.tab"), 0u);
}

struct Kept {
  MemoryFileLayer disk;
  std::vector<std::string> left;
  ChangedOnlyFiles files{disk, [this](const std::string& path) { left.push_back(path); }};
};

TEST(ChangedOnlyFiles, WritesOnlyWhatChanges) {
  struct Case {
    const char* what;
    std::optional<std::string> old;
    std::string written;
    bool left;
  };
  const std::vector<Case> cases = {
      {"the same bytes", "abcdefghij", "abcdefghij", true},
      {"a change after the first buffer", "abcdefghij", "abcdefghiX", false},
      {"a change at the start", "abcdefghij", "Xbcdefghij", false},
      {"shorter", "abcdefghij", "abcdef", false},
      {"longer", "abcdef", "abcdefghij", false},
      {"empty both", "", "", true},
      {"a new file", std::nullopt, "abc", false},
  };
  for (const Case& c : cases) {
    Kept kept;
    if (c.old) kept.disk.files["f.txt"] = {*c.old};
    writeFile(kept.files, "f.txt", c.written);
    EXPECT_EQ(kept.disk.files["f.txt"].bytes, c.written) << c.what;
    EXPECT_EQ(kept.left, c.left ? std::vector<std::string>{"f.txt"} : std::vector<std::string>{}) << c.what;
  }
}

// An untouched file keeps its bytes without a new creation: the layer below
// sees none, so its time stamp stays.
TEST(ChangedOnlyFiles, AnUnchangedFileIsNotCreatedAgain) {
  struct CountingFiles : MemoryFileLayer {
    std::unique_ptr<ByteSink> create(const std::string& path) override {
      ++creations;
      return MemoryFileLayer::create(path);
    }
    int creations = 0;
  } disk;
  disk.files["f.txt"] = {"abcdefghij"};
  ChangedOnlyFiles files(disk, nullptr);
  writeFile(files, "f.txt", "abcdefghij");
  EXPECT_EQ(disk.creations, 0);
  writeFile(files, "f.txt", "abcdefghiX");
  EXPECT_EQ(disk.creations, 1);
}

TEST(ChangedOnlyFiles, FailuresEndAsWithoutIt) {
  // A read-only file is refused as its creation would be, also when unchanged.
  Kept kept;
  kept.disk.files["ro.txt"] = {"same", true};
  EXPECT_THROW(kept.files.create("ro.txt"), Error);
  // A job that fails midway leaves what it wrote so far, cut there.
  kept.disk.files["f.txt"] = {"abcdefghij"};
  {
    TextWriter out("f.txt", kept.files.create("f.txt"), 4);
    out.write("abcdef");
  }  // destroyed without close, as by an error
  EXPECT_EQ(kept.disk.files["f.txt"].bytes, "abcdef");
  EXPECT_TRUE(kept.left.empty());
}

TEST(ChangedOnlyFiles, AReplacementIsCommittedOnlyWhenItChanges) {
  Kept kept;
  kept.disk.files["hints.tab"] = {"rows\r\n"};
  auto replace = [&](std::string_view bytes, bool commit) {
    std::unique_ptr<Replacement> replacement = kept.files.createReplacement("hints.tab");
    replacement->write(bytes.data(), bytes.size());
    if (commit) replacement->commit();
  };
  replace("rows\r\n", true);
  EXPECT_EQ(kept.left, std::vector<std::string>{"hints.tab"});
  replace("other rows\r\n", true);
  EXPECT_EQ(kept.disk.files["hints.tab"].bytes, "other rows\r\n");
  replace("lost\r\n", false);  // no commit, as after a failure: the target stays
  EXPECT_EQ(kept.disk.files["hints.tab"].bytes, "other rows\r\n");
  kept.disk.files["hints.tab"].readOnly = true;
  EXPECT_THROW(kept.files.createReplacement("hints.tab"), Error);
}

}  // namespace
}  // namespace mervox

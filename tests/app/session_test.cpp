// The steps all jobs share: the default-or-dialog step, the read-only guard
// and the status line.
#include <gtest/gtest.h>

#include "support/test_support.h"

namespace mervox {
namespace {

using test::TestFolder;
using test::TestSession;

// Passing nullopt as the name leaves the dialog's file name unset, so the one from the session's
// previous dialog shows through; a name replaces it.
FileRequest request(const std::string& defaultPath, unsigned options, std::optional<std::string> name = "a.tab") {
  FileRequest r;
  r.defaultPath = defaultPath;
  r.dialogFileName = std::move(name);
  r.title = "Choose";
  r.filter = "Tab files (*.tab)|*.tab";
  r.options = options;
  return r;
}

// No answer is queued in the chooser, and its empty list of shown dialogs proves that the default
// alone settled the path.
TEST(DefaultOrDialog, AnExistingDefaultIsTakenWithoutADialog) {
  TestFolder dir;
  TestSession t(dir, dir.file("mervox"));
  std::string path = dir.write("aspects.tab", "h\r\n");
  EXPECT_EQ(t.session.executableDirectory(), dir.path() + "/");
  EXPECT_EQ(t.session.locateFile(request(path, ofHideReadOnly)), path);
  EXPECT_TRUE(t.chooser.shown.empty());
  // A path that the front end gives is taken as it is: no default, no dialog,
  // the current directory unchanged.
  EXPECT_EQ(t.session.locate(InputFile::at("/elsewhere/a.tab"), request(path, 0)), "/elsewhere/a.tab");
  EXPECT_TRUE(t.chooser.shown.empty());
  EXPECT_EQ(t.session.currentDirectory(), dir.path());
  // An InputFile without a path goes through the default step, unlike the one given a path above.
  EXPECT_EQ(t.session.locate(InputFile(), request(path, 0)), path);
}

// The four queued answers are used up in order, one for each locateFile call, so adding or moving
// a call shifts all later answers. The nullopt stands for a dialog that was cancelled.
TEST(DefaultOrDialog, OptionsAccumulateAndTheCurrentDirectoryFollowsUntilNoChangeDir) {
  TestFolder dir;
  TestSession t(dir);
  t.chooser.answer("/data/one/aspects.tab");
  t.chooser.answer(std::nullopt);
  t.chooser.answer("/data/two/groups.tab");
  t.chooser.answer("/data/three/aspects.tab");

  // The default names a file that was never written, which is what brings up the dialog.
  EXPECT_EQ(t.session.locateFile(request(dir.file("none"), ofHideReadOnly | ofFileMustExist)), "/data/one/aspects.tab");
  EXPECT_EQ(t.session.currentDirectory(), "/data/one");
  EXPECT_EQ(t.session.dialog().fileName, "/data/one/aspects.tab");

  EXPECT_EQ(t.session.locateFile(request("", ofPathMustExist, std::nullopt)), std::nullopt);
  EXPECT_EQ(t.chooser.shown[1].dialog.fileName, "/data/one/aspects.tab");  // not preset: keeps the last
  EXPECT_EQ(t.session.currentDirectory(), "/data/one");

  // The answer lies in /data/two, yet the directory stays /data/one because this request carries
  // ofNoChangeDir.
  t.session.locateFile(request("", ofNoChangeDir));
  EXPECT_EQ(t.session.currentDirectory(), "/data/one");
  t.session.locateFile(request("", ofHideReadOnly));
  EXPECT_EQ(t.session.currentDirectory(), "/data/one");  // ofNoChangeDir stays
  // The session's dialog gathers the options of all four requests, although the last one asks for
  // ofHideReadOnly alone.
  EXPECT_EQ(t.chooser.shown[3].dialog.options, ofHideReadOnly | ofFileMustExist | ofPathMustExist | ofNoChangeDir);
  EXPECT_EQ(t.chooser.shown[3].dialog.fileName, "a.tab");
}

// The bare file name is looked up in the test's folder. The title of the message is the last part
// of the program's path, and the count of one message shows that the two allowed calls were
// silent.
TEST(ReadOnlyGuard, ShowsItsMessageAndRefusesOnlyReadOnlyFiles) {
  TestFolder dir;
  TestSession t(dir, "/opt/mervox/bin/mervox");
  EXPECT_TRUE(t.session.guardAllows("asp_grp.txt"));  // missing: allowed
  dir.write("asp_grp.txt", "old");
  EXPECT_TRUE(t.session.guardAllows("asp_grp.txt"));
  dir.makeReadOnly(dir.file("asp_grp.txt"));
  EXPECT_FALSE(t.session.guardAllows("asp_grp.txt"));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].first, "mervox");
  EXPECT_EQ(t.messages.shown[0].second, "File asp_grp.txt is read-only.");
  EXPECT_EQ(dir.read(dir.file("asp_grp.txt")), "old");
}

TEST(Status, TextsAreCutAt255Bytes) {
  TestSession t("");
  t.session.setStatus(std::string(300, 's'));
  EXPECT_EQ(t.status.last(), std::string(255, 's'));
}

// The inner block drops the test's own shared pointers, and a weak pointer keeps nothing alive, so
// afterwards the lists are the sole owners. The matched list refers to the record twice; clearing
// it must release both references before the table can go.
TEST(Lists, ARecordLivesWhileAnyListRefersToIt) {
  TestSession t("");
  std::weak_ptr<const AspectTable> watched;
  {
    auto table = std::make_shared<AspectTable>();
    table->add();
    const std::shared_ptr<const AspectTable> record = table;
    watched = record;
    t.lists.aspectList.append(record, 0);
    t.lists.matchedList.append(record, 0);
    t.lists.matchedList.append(record, 0);
  }
  t.lists.aspectList.clear();
  EXPECT_FALSE(watched.expired());
  t.lists.matchedList.clear();
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace mervox

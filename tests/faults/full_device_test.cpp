// A full disk under every kind of output: the error names the output, the job
// fails, the outputs before it are complete and those after it untouched; an
// output written through a temporary file leaves its target as it was.
#include <gtest/gtest.h>

#include "faults/fault_fixture.h"

namespace mervox::faults {
namespace {

struct InPlaceCase {
  Job job;
  std::string output;                 // a link to /dev/full
  std::vector<std::string> complete;  // written whole before it
};

TEST(FullDevice, OutputsWrittenInPlaceFailWithDiskFull) {
  MERVOX_SKIP_ON_WINDOWS("Windows has no device that is always full");
  const std::vector<InPlaceCase> cases = {
      {Job::generateCode, "ugenkeys.pas", {}},
      {Job::generateCode, "ugen_sky.pas", {"ugenkeys.pas"}},
      {Job::generateCode, "ugen_crp.pas", {"ugenkeys.pas", "ugen_sky.pas"}},
      {Job::generateCode, "ugen_drw.pas", {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas"}},
      {Job::generateCode, "ugen_g1.pas", {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas"}},
      {Job::generateCode, "ugen_g2.pas",
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas"}},
      {Job::generateCode, "ugen_g3.pas",
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas"}},
      {Job::aspectReport, "asp_rep.txt", {}},
      {Job::groupReport, "asp_grp.txt", {}},
      {Job::helpFile, "asphelp.rtf", {}},
  };
  // The outputs are small: the one flush meets the full disk when the file
  // is closed, outside every writer, so the message has no prefix.
  for (const auto& c : cases)
    expectRun(
        c.job, [&](Workspace& ws) { ws.linkTo(c.output, "/dev/full"); }, 1,
        "mervox-cli: " + c.output + ": Disk full.\n", c.complete, jobName(c.job) + " into a full " + c.output);
}

TEST(FullDevice, TheStatusTextsStopAtTheFailingStep) {
  MERVOX_SKIP_ON_WINDOWS("Windows has no device that is always full");
  const std::string start = "Starting...\nLoading aspects from tab file...\nWriting constants and transfer fields...\n";
  struct Case {
    Job job;
    std::string output;
    std::string err;
  };
  const std::vector<Case> cases = {
      {Job::generateCode, "ugenkeys.pas", start + "mervox-cli: ugenkeys.pas: Disk full.\n"},
      {Job::generateCode, "ugen_drw.pas",
       start + "Writing weather aspects...\nWriting plant aspects...\nWriting drawing plant aspects...\n"
               "mervox-cli: ugen_drw.pas: Disk full.\n"},
      // The help file's clean-up runs to its end, completion text included,
      // before the first error is reported.
      {Job::helpFile, "asphelp.rtf",
       "Reading groups and hints . . . \nWriting rtf file . . . \nFile asphelp.rtf written.\n"
       "mervox-cli: asphelp.rtf: Disk full.\n"},
  };
  for (const auto& c : cases) {
    Workspace ws;
    ws.linkTo(c.output, "/dev/full");
    auto r = runCli(ws, c.job, "-v");
    EXPECT_EQ(r.status, 1) << c.output;
    EXPECT_EQ(r.err, c.err) << c.output;
  }
}

TEST(FullDevice, AFlushInsideAWriterCarriesTheWritersName) {
  MERVOX_SKIP_ON_WINDOWS("Windows has no device that is always full");
  // Enough constants to fill the writer's buffer inside writeConstantsToFile.
  Workspace ws;
  std::string table = ws.read("aspects.tab").substr(0, ws.read("aspects.tab").find("\r\n") + 2);
  for (int i = 0; i < 4000; ++i)
    table += "kBagItem" + std::to_string(i) + "\tItem\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tFALSE\tFALSE\tbag.item" +
             std::to_string(i) + "\t1\t0\r\n";
  ws.write("aspects.tab", table);
  ws.linkTo("ugenkeys.pas", "/dev/full");
  Snapshot before = ws.snapshot();
  auto r = runCli(ws, Job::generateCode);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "mervox-cli: ugenkeys.pas: Error in writeConstantsToFile: Disk full.\n");
  expectFiles(ws.snapshot(), before, "a large ugenkeys.pas");
}

// The failing writer of the file layer: the file keeps the bytes it accepted.
struct WriterCase {
  Job job;
  std::string target;      // as the workspace names it
  std::size_t accepted;    // bytes written before the disk is full
  bool temporary;          // written through a temporary file
  std::vector<std::string> complete;
  std::string previous = {};  // the target's bytes before the run, if any
};

TEST(FullDevice, TheFailingWriterLeavesWhatTheConventionPromises) {
  const std::vector<WriterCase> cases = {
      {Job::componentHints, "forms/controls.tab", 0, true, {}},
      {Job::componentHints, "forms/controls.tab", 300, true, {}},
      {Job::mergeHints, "newhints.tab", 0, true, {}},
      {Job::mergeHints, "newhints.tab", 120, true, {}},
      {Job::mergeHints, "newhints.tab", 120, true, {}, "FieldID\tname\thint\r\nkOld\tOld\tkept\r\n"},
      {Job::generateCode, "ugen_crp.pas", 100, false, {"ugenkeys.pas", "ugen_sky.pas"}},
      {Job::generateCode, "ugen_g3.pas", 0, false,
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas"}},
      {Job::aspectReport, "asp_rep.txt", 40, false, {}},
      {Job::groupReport, "asp_grp.txt", 40, false, {}},
      {Job::helpFile, "asphelp.rtf", 40, false, {}},
  };
  for (const auto& c : cases) {
    Workspace ws;
    if (!c.previous.empty()) ws.write(c.target, c.previous);
    Snapshot expected = ws.snapshot();
    for (const auto& name : c.complete) expectComplete(expected, name);
    // Written in place, the file holds the first bytes of its complete text;
    // through a temporary file, the target (here forms/controls.tab is the
    // hints input too) stays as it was and the temporary file is gone.
    if (!c.temporary) expected[c.target] = completeOutputs().at(c.target).substr(0, c.accepted);
    test::FaultyFiles files;
    files.failWriteAfter[c.target.substr(c.target.rfind('/') + 1)] = c.accepted;
    auto r = runInSession(ws, c.job, files);
    std::string context = jobName(c.job) + ": " + c.target + " full after " + std::to_string(c.accepted);
    EXPECT_EQ(r.status, 1) << context;
    EXPECT_EQ(r.err, "mervox-cli: " + ws.file(c.target) + ": Disk full.\n") << context;
    expectFiles(ws.snapshot(), expected, context);
  }
}

TEST(FullDevice, StandardOutputOnAFullDeviceIsAFailure) {
  MERVOX_SKIP_ON_WINDOWS("Windows has no device that is always full");
  Workspace ws;
  Snapshot before = ws.snapshot();
  // --check has units to list (none is generated yet), --help and --version their texts.
  for (std::string arguments : {"generate-code --check", "--help", "--version"}) {
    auto r = test::runCli(arguments, ws.path(), {.output = "/dev/full"});
    EXPECT_EQ(r.status, 1) << arguments;
    EXPECT_EQ(r.err, "mervox-cli: stdout: Disk full.\n") << arguments;
  }
  expectFiles(ws.snapshot(), before, "stdout on a full device");
}

}  // namespace
}  // namespace mervox::faults

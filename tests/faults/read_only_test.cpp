// Read-only outputs: the guarded files are refused with the guard's message
// and the job goes on or ends as it does in the window (exit status 0); the
// unguarded ones fail as their creation would, before anything is written.
#include <gtest/gtest.h>

#include "faults/fault_fixture.h"

namespace mervox::faults {
namespace {

const std::string kOldText = "old text\r\n";

struct ReadOnlyCase {
  Job job;
  std::string output;  // exists with kOldText, read-only
  int status;
  std::string error;                    // the whole of stderr
  std::vector<std::string> complete;    // written whole
  std::string removed = {};             // an input taken away first
};

TEST(ReadOnlyOutput, GuardedAndUnguardedFiles) {
  const std::vector<std::string> allButKeys(kUnits.begin() + 1, kUnits.end());
  const std::vector<ReadOnlyCase> cases = {
      {Job::generateCode, "ugenkeys.pas", 0, "mervox-cli: File ugenkeys.pas is read-only.\n", allButKeys},
      {Job::generateCode, "ugen_sky.pas", 0, "mervox-cli: File ugen_sky.pas is read-only.\n",
       {"ugenkeys.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas", "ugen_g3.pas"}},
      {Job::generateCode, "ugen_crp.pas", 0, "mervox-cli: File ugen_crp.pas is read-only.\n",
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas", "ugen_g3.pas"}},
      {Job::generateCode, "ugen_drw.pas", 0, "mervox-cli: File ugen_drw.pas is read-only.\n",
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_g1.pas", "ugen_g2.pas", "ugen_g3.pas"}},
      // The guard of ugen_g1.pas covers ugen_g2.pas and ugen_g3.pas: none is written.
      {Job::generateCode, "ugen_g1.pas", 0, "mervox-cli: File ugen_g1.pas is read-only.\n",
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas"}},
      // Unguarded units fail when they are created; the run stops there.
      {Job::generateCode, "ugen_g2.pas", 1, "mervox-cli: ugen_g2.pas: File access denied.\n",
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas"}},
      {Job::generateCode, "ugen_g3.pas", 1, "mervox-cli: ugen_g3.pas: File access denied.\n",
       {"ugenkeys.pas", "ugen_sky.pas", "ugen_crp.pas", "ugen_drw.pas", "ugen_g1.pas", "ugen_g2.pas"}},
      // The reports end at their guard, before they look for any input.
      {Job::aspectReport, "asp_rep.txt", 0, "mervox-cli: File asp_rep.txt is read-only.\n", {}},
      {Job::aspectReport, "asp_rep.txt", 0, "mervox-cli: File asp_rep.txt is read-only.\n", {}, "aspects.tab"},
      {Job::groupReport, "asp_grp.txt", 0, "mervox-cli: File asp_grp.txt is read-only.\n", {}},
      {Job::groupReport, "asp_grp.txt", 0, "mervox-cli: File asp_grp.txt is read-only.\n", {}, "groups.tab"},
      {Job::componentHints, "forms/controls.tab", 1, "mervox-cli: forms/controls.tab: File access denied.\n", {}},
      {Job::mergeHints, "newhints.tab", 1, "mervox-cli: newhints.tab: File access denied.\n", {}},
      {Job::helpFile, "asphelp.rtf", 1, "mervox-cli: asphelp.rtf: File access denied.\n", {}},
  };
  for (const auto& c : cases) {
    auto prepare = [&](Workspace& ws) {
      if (!c.removed.empty()) ws.remove(c.removed);
      // forms/controls.tab keeps its hints: it is the job's input too.
      if (c.output != "forms/controls.tab") ws.write(c.output, kOldText);
      ws.makeReadOnly(c.output);
    };
    expectRun(c.job, prepare, c.status, c.error, c.complete, jobName(c.job) + " with a read-only " + c.output);
  }
}

TEST(ReadOnlyOutput, TheGuardLooksInTheOutputFolder) {
  {
    Workspace ws;
    ws.makeDirectory("out");
    ws.write("out/asp_grp.txt", kOldText);
    ws.makeReadOnly("out/asp_grp.txt");
    Snapshot before = ws.snapshot();
    auto r = runCli(ws, Job::groupReport, "--output-dir out -v");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "mervox-cli: File asp_grp.txt is read-only.\n");  // no status text before it
    expectFiles(ws.snapshot(), before, "a read-only out/asp_grp.txt");
  }
  {
    Workspace ws;
    ws.makeDirectory("out");
    ws.write("asp_grp.txt", kOldText);
    ws.makeReadOnly("asp_grp.txt");
    Snapshot expected = ws.snapshot();
    expected["out/asp_grp.txt"] = completeOutputs().at("asp_grp.txt");
    auto r = runCli(ws, Job::groupReport, "--output-dir out");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    expectFiles(ws.snapshot(), expected, "a read-only asp_grp.txt outside the output folder");
  }
}

}  // namespace
}  // namespace mervox::faults

// The aspects table as the jobs that need it load it: the file given, or
// found beside the executable or by the dialog, read into aspectList.
#pragma once

namespace mervox {

class AspectList;
class InputFile;
class Session;

// Shows "Starting...", finds aspects.tab (the file given; else beside the
// executable, or by the dialog), shows "Loading aspects from tab file..." and
// reloads aspectList from it. False when the dialog was cancelled.
bool loadAspectsFromTabFile(Session& session, AspectList& aspectList, const InputFile& aspects);

}  // namespace mervox

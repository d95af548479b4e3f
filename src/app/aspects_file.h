// The aspects table as the jobs that need it load it: found beside the
// executable or by the dialog, read into the session's aspectList.
#pragma once

namespace mervox {

class Session;

// Shows "Starting...", finds aspects.tab (beside the executable, or by the
// dialog), shows "Loading aspects from tab file..." and reloads
// session.aspectList from it. False when the dialog was cancelled.
bool loadAspectsFromTabFile(Session& session);

}  // namespace mervox

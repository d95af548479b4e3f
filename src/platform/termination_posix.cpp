#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/termination.h"

namespace mervox::platform {
namespace {

constexpr std::array<int, 3> kTerminationSignals{SIGINT, SIGTERM, SIGHUP};

// The files to remove. The handler may run on any thread at any moment, so a
// slot changes hands through its state alone: folder and name are written
// while the slot is being filled and read only once it is armed.
enum SlotState : int { freeSlot, fillingSlot, armedSlot, removingSlot };
struct Slot {
  std::atomic<int> state{freeSlot};
  int folder = -1;
  char name[RemovedOnTermination::kLongestRemovedName + 1];
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs lock-free atomics");
// A job writes one replacement at a time; a few more slots leave room.
std::array<Slot, 8> slots;

sigset_t terminationSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kTerminationSignals) sigaddset(&set, sig);
  return set;
}

// Only async-signal-safe calls: unlinkat, sigaction, raise, sigprocmask.
extern "C" void removeFilesAndDie(int sig) {
  for (Slot& slot : slots) {
    int armed = armedSlot;
    if (slot.state.compare_exchange_strong(armed, removingSlot)) ::unlinkat(slot.folder, slot.name, 0);
  }
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  ::sigaction(sig, &byDefault, nullptr);
  ::raise(sig);
  // The signal is held while its handler runs; letting it through ends the process.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// The handler goes in once, only for a signal whose action is still the
// default one (a process started under nohup ignores SIGHUP and keeps doing so).
void installHandlerOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int sig : kTerminationSignals) {
      struct sigaction current {};
      if (::sigaction(sig, nullptr, &current) != 0) continue;
      if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
      struct sigaction ours {};
      ours.sa_handler = removeFilesAndDie;
      sigfillset(&ours.sa_mask);  // one handler at a time
      ::sigaction(sig, &ours, nullptr);
    }
  });
}

}  // namespace

struct TerminationHeld::Mask {
  sigset_t set;
};

TerminationHeld::TerminationHeld() : previous_(std::make_unique<Mask>()) {
  sigset_t set = terminationSet();
  ::pthread_sigmask(SIG_BLOCK, &set, &previous_->set);
}

TerminationHeld::~TerminationHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_->set, nullptr); }

RemovedOnTermination::RemovedOnTermination(std::intptr_t folder, const std::string& name) {
  if (name.size() > kLongestRemovedName) return;
  installHandlerOnce();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    int free = freeSlot;
    if (!slots[i].state.compare_exchange_strong(free, fillingSlot)) continue;
    slots[i].folder = static_cast<int>(folder);
    std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
    slots[i].state.store(armedSlot);
    slot_ = static_cast<int>(i);
    return;
  }
}

RemovedOnTermination::~RemovedOnTermination() {
  if (slot_ < 0) return;
  // A handler that took the slot already is removing the file and ending the process.
  int armed = armedSlot;
  slots[static_cast<std::size_t>(slot_)].state.compare_exchange_strong(armed, freeSlot);
}

}  // namespace mervox::platform

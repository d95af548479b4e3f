#include <windows.h>

#include <array>
#include <mutex>

#include "platform/termination.h"
#include "platform/windows_calls.h"

namespace mervox::platform {
namespace {

// The files to remove. Windows calls a console's control handler on a thread
// of its own, where it may wait: a lock guards the slots, and the thread that
// holds the termination holds that lock.
std::recursive_mutex& slotsLock() {
  static std::recursive_mutex lock;
  return lock;
}
struct Slot {
  bool armed = false;
  std::wstring path;
};
std::array<Slot, 8> slots;

// Ctrl-C, Ctrl-Break, the console's window closed, the user logging off or
// the system shutting down: the files go, then the next handler (the
// system's, which ends the process as it would have without ours) is called.
BOOL WINAPI removeFilesAndGoOn(DWORD) {
  const std::lock_guard<std::recursive_mutex> held(slotsLock());
  for (Slot& slot : slots)
    if (slot.armed && ::DeleteFileW(slot.path.c_str())) slot.armed = false;
  return FALSE;
}

void installHandlerOnce() {
  static std::once_flag once;
  std::call_once(once, [] { ::SetConsoleCtrlHandler(removeFilesAndGoOn, TRUE); });
}

}  // namespace

struct TerminationHeld::Mask {
  std::unique_lock<std::recursive_mutex> held{slotsLock()};
};

TerminationHeld::TerminationHeld() : previous_(std::make_unique<Mask>()) {}

TerminationHeld::~TerminationHeld() = default;

RemovedOnTermination::RemovedOnTermination(std::intptr_t, const std::string& name) {
  installHandlerOnce();
  const std::lock_guard<std::recursive_mutex> held(slotsLock());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].armed) continue;
    slots[i].path = wideFromUtf8(name);
    slots[i].armed = true;
    slot_ = static_cast<int>(i);
    return;
  }
}

RemovedOnTermination::~RemovedOnTermination() {
  if (slot_ < 0) return;
  const std::lock_guard<std::recursive_mutex> held(slotsLock());
  slots[static_cast<std::size_t>(slot_)].armed = false;
}

}  // namespace mervox::platform

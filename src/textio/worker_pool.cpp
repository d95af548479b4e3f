#include "textio/worker_pool.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <utility>

namespace mervox {

WorkerPool::WorkerPool(std::size_t workers) {
  threads_.reserve(workers);
  for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::size_t WorkerPool::processors() {
#if defined(__linux__)
  // hardware_concurrency counts the machine's processors, also for a process
  // confined to a few (taskset, a container's cpuset), which more threads
  // than it may use would only slow down.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

std::size_t WorkerPool::threads() {
  // Asked once: the count is read from the system on every call.
  constexpr std::size_t kMostThreads = 16;
  static const std::size_t count = std::min(processors(), kMostThreads);
  return count;
}

WorkerPool& WorkerPool::shared() {
  static WorkerPool pool(threads() - 1);
  return pool;
}

std::size_t WorkerPool::runTasks(const std::function<void(std::size_t)>& task, std::size_t count) {
  std::size_t ran = 0;
  for (std::size_t i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < count; ++ran) {
    try {
      task(i);
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
  }
  return ran;
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& task) {
  std::unique_lock<std::mutex> owner(busy_, std::try_to_lock);
  if (!owner.owns_lock() || threads_.empty()) {
    std::exception_ptr failure;
    for (std::size_t i = 0; i < count; ++i) {
      try {
        task(i);
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    task_ = &task;
    count_ = count;
    finished_ = 0;
    failure_ = nullptr;
    next_.store(0, std::memory_order_relaxed);
    ++batch_;
  }
  wake_.notify_all();
  std::size_t ran = runTasks(task, count);
  std::unique_lock<std::mutex> lock(mutex_);
  finished_ += ran;
  // Workers that wake after this return find no task; those that hold it
  // are waited for, so that none takes a task of the next batch with this one.
  done_.wait(lock, [&] { return finished_ == count && active_ == 0; });
  task_ = nullptr;
  std::exception_ptr failure = std::exchange(failure_, nullptr);
  lock.unlock();
  if (failure) std::rethrow_exception(failure);
}

void WorkerPool::work() {
  std::uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || batch_ != seen; });
    if (stop_) return;
    seen = batch_;
    if (!task_) continue;
    const std::function<void(std::size_t)>& task = *task_;
    const std::size_t count = count_;
    ++active_;
    lock.unlock();
    std::size_t ran = runTasks(task, count);
    lock.lock();
    --active_;
    finished_ += ran;
    if (finished_ == count && active_ == 0) done_.notify_one();
  }
}

}  // namespace mervox

// Threads kept for the whole process to read large files and tables in parallel.
// Starting a thread costs tens of microseconds, a dozen of them most of a
// millisecond: as long as reading a large aspects table on them takes. The
// workers are started once and then wait for the next batch of tasks.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace mervox {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The processors that the calling thread may run on.
  static std::size_t processors();
  // The threads that run a batch of the process's pool, the caller's among
  // them: one a processor it may run on at the first call, at most 16.
  static std::size_t threads();
  // The pool of the process, of threads() - 1 workers; started at the first call.
  static WorkerPool& shared();

  std::size_t workers() const { return threads_.size(); }

  // How many pieces of at least 256 KiB a file or text of size bytes is read
  // or searched in on the workers: 1 below 2 MiB, where waking the workers
  // costs about what the pieces save.
  static std::size_t byteRangePieces(std::size_t size) {
    constexpr std::size_t kSmallestParallelBytes = std::size_t{2} << 20;
    constexpr std::size_t kSmallestPiece = std::size_t{256} << 10;
    return size < kSmallestParallelBytes ? 1 : std::min(threads(), size / kSmallestPiece);
  }

  // Part p of [0, size) cut into parts of equal size (the last one takes the rest).
  static std::pair<std::size_t, std::size_t> piece(std::size_t size, std::size_t parts, std::size_t p) {
    return {size / parts * p, p + 1 == parts ? size : size / parts * (p + 1)};
  }

  // Runs task(i) once for every i below count, on the calling thread and the
  // workers, and returns when all have run; the first exception a task
  // raised is raised again then. A call made while another is running (or
  // from inside a task) runs its tasks on the calling thread alone.
  void run(std::size_t count, const std::function<void(std::size_t)>& task);

 private:
  void work();
  // Takes and runs tasks of the current batch until none is left; the number run.
  std::size_t runTasks(const std::function<void(std::size_t)>& task, std::size_t count);

  std::mutex busy_;  // held by the caller of the running batch
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // The batch, set and cleared under mutex_.
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0;
  std::uint64_t batch_ = 0;
  std::size_t finished_ = 0;
  std::size_t active_ = 0;  // workers holding the batch's task
  std::exception_ptr failure_;
  bool stop_ = false;
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> threads_;
};

}  // namespace mervox

// The process's workers: every task of a batch runs once, failures come back
// to the caller after the whole batch, and batches from inside a task or
// from several callers at once still run every task.
#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "textio/worker_pool.h"

namespace mervox {
namespace {

TEST(WorkerPool, RunsEveryTaskOnceBatchAfterBatch) {
  WorkerPool pool(3);
  for (std::size_t count : {0u, 1u, 2u, 7u, 200u}) {
    std::vector<std::atomic<int>> runs(count);
    pool.run(count, [&](std::size_t i) { ++runs[i]; });
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << "task " << i << " of " << count;
  }
}

TEST(WorkerPool, AFailureIsRaisedAfterTheOtherTasksRan) {
  for (std::size_t workers : {0u, 3u}) {
    WorkerPool pool(workers);
    std::atomic<int> ran{0};
    EXPECT_THROW(pool.run(50,
                          [&](std::size_t i) {
                            ++ran;
                            if (i % 10 == 3) throw std::runtime_error("bad row");
                          }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), 50) << workers << " workers";
    pool.run(4, [&](std::size_t) { ++ran; });  // the pool is usable again
    EXPECT_EQ(ran.load(), 54);
  }
}

TEST(WorkerPool, NestedAndConcurrentBatchesRunAllTheirTasks) {
  WorkerPool pool(4);
  std::atomic<int> inner{0};
  pool.run(6, [&](std::size_t) { pool.run(5, [&](std::size_t) { ++inner; }); });
  EXPECT_EQ(inner.load(), 30);

  std::atomic<int> total{0};
  std::vector<std::thread> callers;
  for (int c = 0; c < 4; ++c)
    callers.emplace_back([&] {
      for (int batch = 0; batch < 50; ++batch) pool.run(8, [&](std::size_t) { ++total; });
    });
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(total.load(), 4 * 50 * 8);
}

TEST(WorkerPool, CountsOnlyTheProcessorsTheThreadMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const std::size_t confined = WorkerPool::processors();
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(confined, 1u);
  EXPECT_EQ(WorkerPool::processors(), static_cast<std::size_t>(CPU_COUNT(&all)));
}

}  // namespace
}  // namespace mervox

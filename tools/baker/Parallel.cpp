/*
 * Hands out indices from one shared counter, so a thread that is done with a short job takes the
 * next index at once.
 */
#include "baker/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace lumo::baker {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto takeTurns = [&] {
    for (size_t index = next++; index < count; index = next++) work(index);
  };
  const size_t threads = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::future<void>> workers;
  for (size_t i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, takeTurns));
  // get() rethrows what a job threw; the futures left over then wait for their threads as the
  // vector is destroyed.
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace lumo::baker

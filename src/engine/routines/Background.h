#pragma once

#include <future>
#include <utility>

#include "engine/routines/Routine.h"

namespace lumo {

/// Slow work on another thread, such as decoding a download. It must own what it uses, and touch no service.
///
///     Background job([bytes] { return Decode(bytes); });
///     co_await job.Finished();
///     Use(job.Take());
template <class Result>
class Background {
 public:
  template <class Work>
  explicit Background(Work work) : result(std::async(std::launch::async, std::move(work))) {}

  Routine Finished() const {
    return WaitUntil([this] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  }

  Result Take() { return result.get(); }

 private:
  std::future<Result> result;
};

template <class Work>
Background(Work) -> Background<std::invoke_result_t<Work>>;

}  // namespace lumo

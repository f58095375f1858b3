#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/system/Service.h"

namespace lumo {

/// Whether `url` is an http or https address, with a host and without control characters.
bool IsWebAddress(std::string_view url);

/// `text` as it can stand in an address or a form, with the `spared` characters left as they are.
std::string PercentEncode(std::string_view text, std::string_view spared = {});

struct HttpLimits {
  size_t bytes = 1 << 20;
  float seconds = 30;  // of real time, for the whole transfer
};

/// A transfer that is under way or over. Dropping the last copy cancels it.
///
///     const HttpRequest request = Service<Http>().Get(url);
///     co_await request.Finished();
///     if (request.Succeeded()) Use(request.Body());
class HttpRequest {
 public:
  Routine Finished() const;
  bool IsDone() const;

  /// Whether the whole answer arrived, with a status of 2xx.
  bool Succeeded() const;
  /// From 0 to 1; stays 0 if the server does not tell the size.
  float Progress() const;
  /// Empty unless the request succeeded.
  std::string_view Body() const;
  /// Empty unless the request failed.
  std::string_view Error() const;

 private:
  friend class Http;
  class Transfer;

  std::shared_ptr<Transfer> transfer;
};

/// Makes web requests, each on a thread of its own, so that no server can hold up a frame.
class Http {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;

  Http();
  ~Http();

  /// Anything but a web address fails at once, and no redirection leads to one.
  HttpRequest Get(std::string url, HttpLimits limits = {});
  HttpRequest Post(std::string url, Form form, HttpLimits limits = {});

  /// Whether the machine is on a network. Asks the system, and sends nothing.
  bool IsReachable() const;

  /// How many requests have gone out in this run.
  int RequestCount() const { return requestCount; }

  /// Overrides what the system says about the network.
  std::optional<bool> reachable;

 private:
  struct Worker;

  HttpRequest Start(std::string url, std::optional<Form> form, HttpLimits limits);

  std::vector<Worker> workers;
  int requestCount = 0;
};

}  // namespace lumo

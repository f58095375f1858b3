/*
 * Runs web transfers with libcurl, each on its own thread, while the game polls for the result.
 * Starting one creates a shared transfer, held by the worker and, through a separate count, by the
 * caller's copies. The worker fills in the body or the error and sets the done flag last; until
 * then the accessors show neither. Cancelling only sets a flag, which the worker notices between
 * polls. Start and the destructor handle the worker list without a lock, so they belong on one
 * thread.
 */
#include "engine/system/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace lumo {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kMostRedirections = 5;
constexpr int kPollMilliseconds = 20;

// The pairs a, 1 and b, "x y" become "a=1&b=x%20y".
std::string EncodeForm(const Http::Form& form) {
  std::string text;
  for (const auto& [name, value] : form)
    text += (text.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
  return text;
}

// The request is taken by value, so the waiting routine holds a copy and the transfer is not
// cancelled when the caller drops its own.
Routine AwaitEnd(HttpRequest request) {
  while (!request.IsDone()) co_await NextFrame();
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  const auto hasHostAfter = [&](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
  return (hasHostAfter("http://") || hasHostAfter("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

std::string PercentEncode(std::string_view text, std::string_view spared) {
  std::string encoded;
  for (const char letter : text) {
    // isalnum is undefined for negative values, which a plain char may have. Bytes from 0x80 up
    // are always escaped unless spared, so a UTF-8 "é" becomes "%C3%A9".
    const auto byte = static_cast<unsigned char>(letter);
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(letter) != text.npos;
    encoded += plain || spared.find(letter) != text.npos ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

/// What a request's two threads share. `body` and `error` belong to the worker until `done` is set.
class HttpRequest::Transfer {
 public:
  void Run(const std::string& url, const std::optional<Http::Form>& form, HttpLimits limits) {
    mostBytes = limits.bytes;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirections);
    // Keeps libcurl from using signals for its timeouts, as they do not mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // libcurl takes 0 as no time limit, so a limit below a millisecond is raised to 1.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits.seconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // This option copies the text, so the temporary string may go at once. It also makes the
    // request a POST.
    if (form) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, EncodeForm(*form).c_str());

    const CURLcode result = Perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK) {
      // A write error arises when Receive turns bytes away for exceeding the limit.
      Fail(result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result));
    } else if (status / 100 != 2) {
      Fail("status " + std::to_string(status));
    } else {
      done = true;
    }
  }

  void Fail(std::string reason) {
    // done must come last: a reader that sees it set may read body and error without a lock.
    body.clear();
    error = std::move(reason);
    done = true;
  }

  std::string body, error;
  std::atomic<bool> done = false, cancelled = false;
  std::atomic<float> progress = 0;

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error.
    if (transfer.body.size() + count > transfer.mostBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  /// Polls, where `curl_easy_perform` would take up to a second to notice that it was cancelled.
  CURLcode Perform(CURL* curl) {
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, curl);
    for (int running = 1; !cancelled && curl_multi_perform(multi, &running) == CURLM_OK && running > 0;) {
      curl_off_t size = 0;
      curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
      // The size is -1 while unknown, which leaves progress alone. With 256 KiB of 1 MiB received
      // it is 0.25.
      if (size > 0) progress = static_cast<float>(body.size()) / static_cast<float>(size);
      // Waits for network activity, but at most 20 milliseconds, so a cancellation is noticed
      // soon.
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi, &left);
    // Only a finished transfer leaves a message, so a cancelled one counts as aborted. The result
    // is copied here because removing the handle invalidates the message.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
  }

  size_t mostBytes = 0;
};

Routine HttpRequest::Finished() const { return AwaitEnd(*this); }

bool HttpRequest::IsDone() const { return transfer->done; }

bool HttpRequest::Succeeded() const { return IsDone() && transfer->error.empty(); }

float HttpRequest::Progress() const { return transfer->progress; }

// The view points into the transfer, so keep a copy of the request for as long as it is used.
std::string_view HttpRequest::Body() const { return IsDone() ? transfer->body : std::string_view(); }

std::string_view HttpRequest::Error() const { return IsDone() ? transfer->error : std::string_view(); }

struct Http::Worker {
  std::shared_ptr<HttpRequest::Transfer> transfer;
  std::jthread thread;
};

Http::Http() = default;

Http::~Http() {
  // All are cancelled before clear joins the threads one by one, so they wind down together.
  // libcurl's global cleanup has to wait until no thread uses it.
  for (Worker& worker : workers) worker.transfer->cancelled = true;
  workers.clear();
  if (requestCount > 0) curl_global_cleanup();
}

HttpRequest Http::Get(std::string url, HttpLimits limits) { return Start(std::move(url), std::nullopt, limits); }

HttpRequest Http::Post(std::string url, Form form, HttpLimits limits) {
  return Start(std::move(url), std::move(form), limits);
}

HttpRequest Http::Start(std::string url, std::optional<Form> form, HttpLimits limits) {
  // The deleter given to the request frees nothing; it sets the flag, and its captured pointer
  // keeps the transfer alive.
  const auto transfer = std::make_shared<HttpRequest::Transfer>();
  HttpRequest request;
  // The callers' copies are counted apart from the worker's, so that the last of them can cancel.
  request.transfer = {transfer.get(), [transfer](auto*) { transfer->cancelled = true; }};
  if (!IsWebAddress(url)) {
    transfer->Fail("not a web address");
    return request;
  }
  // The global setup happens before the first worker starts. Refused addresses return earlier and
  // are not counted, so the count also tells the destructor whether there is anything to clean up.
  if (requestCount++ == 0) curl_global_init(CURL_GLOBAL_DEFAULT);
  // Erasing a worker joins its thread, which is brief because done is set at the very end of its
  // run.
  std::erase_if(workers, [](const Worker& worker) { return worker.transfer->done.load(); });
  workers.push_back(
      {transfer, std::jthread(&HttpRequest::Transfer::Run, transfer, std::move(url), std::move(form), limits)});
  return request;
}

bool Http::IsReachable() const {
  if (reachable) return *reachable;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return false;
  bool connected = false;
  for (const ifaddrs* each = all; each; each = each->ifa_next) {
    // An interface may be listed without an address, so the pointer is tested first.
    const bool internet =
        each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
    connected |= internet && (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(all);
  return connected;
}

}  // namespace lumo

/*
 * Runs an HTTP server on its own thread, answering from a table that the test fills and counting
 * requests by path. The table, the counts and the latest form are shared between threads under one
 * mutex. StepUntil keeps the engine going on the test's thread meanwhile.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include "engine/Engine.h"

namespace lumo {

using namespace std::chrono_literals;

struct LoopbackServer::State {
  struct Answer {
    std::string body;
    int status = 404;
    Manner manner = Manner::Prompt;
  };

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++hits[request.path];
    if (request.method == "POST") posted = request.params;
    // An unknown path gets a new entry here, with status 404. The answer is copied so that the
    // lock can be released before the waits below, which would otherwise hold up Serve and Hits.
    const Answer answer = answers[request.path];
    lock.unlock();

    while (answer.manner == Manner::Silent && !stopping) std::this_thread::sleep_for(5ms);
    response.status = answer.status;
    if (answer.status == 302) return response.set_redirect(answer.body);
    if (answer.manner == Manner::Prompt) return response.set_content(answer.body, "application/octet-stream");
    response.set_content_provider(
        answer.body.size(), "application/octet-stream", [answer](size_t offset, size_t left, httplib::DataSink& sink) {
          // The full length has already been announced, so the client receives less than it was
          // told to expect.
          if (offset > 0 && answer.manner == Manner::CutShort) return false;
          if (offset > 0) std::this_thread::sleep_for(100ms);
          // A body of 10 bytes goes out as 4, 4 and 2. The added one keeps the pieces of a very
          // short body from being empty.
          return sink.write(answer.body.data() + offset, std::min(left, answer.body.size() / 3 + 1));
        });
  }

  httplib::Server server;
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::map<std::string, int> hits;
  httplib::Params posted;
  std::atomic<bool> stopping = false;
  int port = 0;
  std::jthread thread;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  // Keeps clients that heed this variable from sending these requests through a proxy.
  setenv("no_proxy", "127.0.0.1", 1);
  const auto handle = [this](const auto& request, auto& response) { state->Handle(request, response); };
  state->server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
  // Bound before the thread starts, so that the port is known once the constructor returns.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::jthread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
  // Has to come first: it frees the handlers that wait in silence, which would otherwise keep the
  // join below from returning.
  state->stopping = true;
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status, Manner manner) {
  const std::scoped_lock lock(state->mutex);
  state->answers[path] = {std::move(body), status, manner};
}

int LoopbackServer::Hits(const std::string& path) const {
  const std::scoped_lock lock(state->mutex);
  return state->hits[path];
}

std::string LoopbackServer::Posted(const std::string& field) const {
  const std::scoped_lock lock(state->mutex);
  const auto found = state->posted.find(field);
  return found == state->posted.end() ? "" : found->second;
}

bool StepUntil(Engine& engine, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.Step();
    std::this_thread::sleep_for(1500us);
  }
  return true;
}

}  // namespace lumo

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lumo {

class Engine;

/// A web server on this machine. It answers 404 for every path that it was told nothing about.
class LoopbackServer {
 public:
  enum class Manner { Prompt, Slow, CutShort, Silent };

  LoopbackServer();
  ~LoopbackServer();

  std::string Url(const std::string& path = "") const;

  /// With a status of 302 the body is the address to go to.
  void Serve(const std::string& path, std::string body, int status = 200, Manner manner = Manner::Prompt);

  int Hits(const std::string& path) const;

  /// Of the latest form that was posted.
  std::string Posted(const std::string& field) const;

 private:
  struct State;

  std::unique_ptr<State> state;
};

/// Steps the game at about ten times its pace until the condition holds. Gives up after twenty real seconds.
[[nodiscard]] bool StepUntil(Engine& engine, const std::function<bool()>& condition);

}  // namespace lumo

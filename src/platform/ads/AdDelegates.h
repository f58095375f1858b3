#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "platform/ads/AdNetwork.h"

// A delegate follows the advertisement of one placement for the whole run. An empty name is the default placement.

namespace lumo::platform {

/// An advertisement that the child chooses to watch for a gift.
class RewardedAdDelegate : public Object {
 public:
  enum class State { Free, Loading, Showing, Skipped, Rewarded };

  explicit RewardedAdDelegate(std::string placement) : placement(std::move(placement)) {}

  static RewardedAdDelegate& GetDelegate(const std::string& placement = {});

  /// Loads whatever the state was.
  static RewardedAdDelegate& LoadRewardedAd(const std::string& placement = {});

  State Status() const { return status; }
  bool IsShowing() const { return status == State::Showing; }
  bool IsLoaded() const;
  void Load();
  bool Show();
  void Reset() { status = State::Free; }
  void OnFinished(AdOutcome outcome) { status = outcome == AdOutcome::Completed ? State::Rewarded : State::Skipped; }

 private:
  std::string placement;
  State status = State::Free;
};

/// An advertisement between two scenes.
class InterstitialAdDelegate : public Object {
 public:
  enum class State { Free, Loading, Showing, Finished };

  explicit InterstitialAdDelegate(std::string placement) : placement(std::move(placement)) {}

  static InterstitialAdDelegate& GetDelegate(const std::string& placement = {});

  /// Loads whatever the state was.
  static InterstitialAdDelegate& LoadInterstitial(const std::string& placement = {});

  State Status() const { return status; }
  bool IsShowing() const { return status == State::Showing; }
  bool IsLoaded() const;
  void Load();
  void Show();
  void Reset() { status = State::Free; }
  void OnFinished() { status = State::Finished; }

 private:
  std::string placement;
  State status = State::Free;
};

}  // namespace lumo::platform

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/system/Event.h"

namespace lumo::platform {

struct NativeAd;

enum class AdKind { Interstitial, Rewarded };
enum class AdOutcome { Completed, Skipped, Failed };

inline constexpr const char* kDefaultPlacement = "Default";

/// Whatever supplies advertisements, on the AdManager's object. It never reports from inside the call that asked.
class AdNetwork : public Component {
  LUMO_COMPONENT(AdNetwork, Component, placements)

 public:
  virtual void Load(AdKind kind, const std::string& placement) = 0;
  virtual bool IsReady(AdKind kind, const std::string& placement) const = 0;

  /// Every call is answered by `finished`, whether or not anything could be shown.
  virtual void Show(AdKind kind, const std::string& placement) = 0;

  /// The handler gets null on failure.
  virtual void LoadNative(const std::string& unitId, std::function<void(std::shared_ptr<NativeAd>)> handler) = 0;

  Event<AdKind, const std::string&, AdOutcome> finished;
  std::vector<std::string> placements;
  bool personalized = true;
};

}  // namespace lumo::platform

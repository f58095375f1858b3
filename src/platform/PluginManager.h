#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/system/Event.h"
#include "platform/LocalizationManager.h"
#include "platform/UIManager.h"
#include "platform/WebViewManager.h"

namespace lumo {
class Canvas;
}

namespace lumo::platform {

class AdManager;
class AnalyticsManager;
class LovingTheGame;
class MoreAppsThumb;
class PluginResources;

/// The root of the platform services: advertisements, analytics, texts, dialogs, promotion and the rate-us prompt.
class PluginManager : public Component {
  LUMO_COMPONENT(PluginManager, Component, adManager, analyticsManager)

 public:
  PluginManager();
  ~PluginManager() override;

  /// The manager most recently started; none before that.
  static Ref<PluginManager> Instance() { return InstanceOf<PluginManager>(); }

  /// Raised once, when the services are there.
  static Event<>& OnInitialize();

  /// Starts the services, whose routines run on `routineHost`. A second call does nothing.
  void Init(Component& routineHost, PluginResources& resources);
  bool IsReady() const { return isReady; }

  RoutineHandle StartRoutine(Routine routine) { return host->Start(std::move(routine)); }

  /// The first canvas of the loaded scenes, or none.
  static Ref<Canvas> FetchCanvas();

  /// The plug-in's own diagnostics, which are switched off.
  static void Log(std::string_view /*text*/) {}

  Ref<AdManager> adManager;
  Ref<AnalyticsManager> analyticsManager;

  Ref<PluginResources> Resources;
  LocalizationManager Localization;
  UIManager UI;
  WebViewManager WebView;
  std::unique_ptr<platform::MoreAppsThumb> MoreAppsThumb;

  /// None in version 1 of the game, and once the prompt was answered.
  Ref<platform::LovingTheGame> LovingTheGame;

  Event<bool> webViewClosed;

 private:
  Ref<Component> host;
  bool isReady = false;
};

}  // namespace lumo::platform

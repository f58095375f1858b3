/*
 * Starts the advertisement, analytics and text services, then announces them through one event.
 * The module routines are started, not awaited, so the event may come before a module reports
 * ready.
 */
#include "platform/PluginManager.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "engine/system/Strings.h"
#include "engine/ui/Canvas.h"
#include "platform/AnalyticsManager.h"
#include "platform/PluginResources.h"
#include "platform/ads/AdManager.h"
#include "platform/dialogs/LovingTheGame.h"
#include "platform/promotion/MoreAppsThumb.h"
#include "shell/storage/PlayerInfo.h"

namespace lumo::platform {
namespace {

struct Initialized : Event<> {};

}  // namespace

LUMO_DEFINE(PluginManager);

PluginManager::PluginManager() = default;

// Defaulted here, where MoreAppsThumb is a complete type, because its unique_ptr cannot delete the
// forward declaration in the header.
PluginManager::~PluginManager() = default;

Event<>& PluginManager::OnInitialize() { return Service<Initialized>(); }

void PluginManager::Init(Component& routineHost, PluginResources& resources) {
  if (isReady) return;
  InstanceOf<PluginManager>() = this;
  // Must precede the StartRoutine calls, which dereference host.
  host = routineHost;
  Resources = resources;
  if (adManager) StartRoutine(adManager->Init());
  if (analyticsManager) StartRoutine(analyticsManager->Init());
  if (const auto table = Service<Assets>().Read(resources.Localization)) Localization.LoadData(*table);
  const shell::PlayerInfo& player = shell::PlayerInfo::GetPlayerInfo();
  MoreAppsThumb = std::make_unique<platform::MoreAppsThumb>();
  if (ParseFloat(player.currentLaunchVersion) != 1) {
    Node& prompt = Node::Create("LovingTheGame");
    KeepAcrossScenes(prompt);
    LovingTheGame = prompt.Add<platform::LovingTheGame>();
  }
  // Set before the event is raised, so that handlers already see IsReady answer true.
  isReady = true;
  OnInitialize().Raise();
}

Ref<Canvas> PluginManager::FetchCanvas() { return FindOfType<Canvas>(); }

}  // namespace lumo::platform

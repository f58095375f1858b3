/*
 * Builds tappable pictures from the template held by the plugin manager's resources, so the plugin
 * manager must exist before the first call to Make().
 */
#include "platform/promotion/MoreAppsButton.h"

#include "engine/scene/Define.h"
#include "engine/ui/Image.h"
#include "platform/PluginManager.h"
#include "platform/PluginResources.h"

namespace lumo::platform {

LUMO_DEFINE(MoreAppsButton);

MoreAppsButton& MoreAppsButton::Make(std::string name, Node& parent, const Sprite& picture,
                                     std::function<void()> onTap) {
  MoreAppsButton& button = PluginManager::Instance()->Resources->moreAppsButton.Instantiate({.parent = parent});
  button.GetNode().SetName(std::move(name));
  button.Get<Image>()->sprite = picture;
  // The callback outlives this call, so whatever it captures must too.
  button.action = std::move(onTap);
  return button;
}

}  // namespace lumo::platform

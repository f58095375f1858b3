#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/system/Event.h"
#include "platform/promotion/PromotionList.h"

namespace lumo {
class Canvas;
class Sprite;
}  // namespace lumo

namespace lumo::platform {

class MoreAppsButton;

/// Promotes the maker's other games from a downloaded list: as a strip of pictures, or one picture in a corner.
class MoreAppsThumb : public Object {
 public:
  MoreAppsThumb();

  static std::string LocalMoreAppsPath();
  static std::string XMLForThumbsPath() { return LocalMoreAppsPath() + "/XmlForThumbs"; }
  static std::string ThumbsCachePath() { return LocalMoreAppsPath() + "/ThumbsCache"; }

  /// Makes the folder if it is missing.
  static bool IsFilePresent(const std::string& fileToSearch, const std::string& directory);

  /// Fills `content` with buttons, then shows `contentCanvas` with its state "In". Until then that stays hidden.
  void DisplayMoreAppsThumb_Scroll(const Ref<Node>& content, const Ref<Node>& contentCanvas, int sceneBuildIndex);

  /// Opens a store page with the strip's referral.
  void OpenLink(const std::string& url) const;

  /// Shows the single picture, if the scene with that index is still the active one by then.
  void DisplayMoreAppsThumb(const Ref<Canvas>& tempCanvas, int sceneBuildIndex);

  /// The rotation's present entry, or none.
  std::optional<XmlContent> GetXmlContent() const;

  void OpenWebView();
  void CloseWebView() const;

  /// The web view's navigation hook.
  std::string RedirectURL(const std::string& url);
  void WebViewClosed(bool status);

  Event<> MoreAppsButtonClickedHandler;

 private:
  Routine RefreshList();
  void UseList(PromotionList parsed);
  Routine RunStrip(Ref<Node> content, Ref<Node> panel);
  Routine BuildStrip(Ref<Node> content, Ref<Node> panel);
  Routine RunSinglePicture();
  void ShowSinglePicture(const XmlContent& entry, const Sprite& picture);

  PromotionList list;
  std::vector<int> priorities;
  bool versionIncreased = false;
  RoutineHandle stripRoutine;

  Ref<Canvas> canvas;
  int buildIndex = 0;
  Ref<MoreAppsButton> moreAppsButton;
  std::string webviewPageUrl;
};

}  // namespace lumo::platform

/*
 * Downloads a list of videos, picks a random one that can be prepared and shows the panel once it
 * is ready. OnCreate() starts the download, PrepareVideo() chooses, and OnUpdate() waits for the
 * player before revealing anything. A click opens the link of the chosen entry, so the current
 * index must keep matching the loaded video.
 */
#include "platform/promotion/MoreAppsVideo.h"

#include "engine/scene/Define.h"
#include "engine/system/Http.h"
#include "engine/system/Random.h"
#include "engine/system/Xml.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "platform/OnlineServices.h"
#include "platform/UIManager.h"

namespace lumo::platform {
namespace {

constexpr HttpLimits kListLimits{.bytes = 128 << 10};

}  // namespace

LUMO_DEFINE(MoreAppsVideo);

void MoreAppsVideo::OnCreate() {
  screen = GetNode().GetInChildren<VideoPlayer>(Search::All);
  ShowChildren(false);
  if (!IsWebAddress(Service<OnlineServices>().promotionEndpoint) || !Service<Http>().IsReachable()) return;
  // The player's node goes back on while its siblings stay hidden, so that it can prepare the
  // video.
  screen->GetNode().SetActive(true);
  Start(DownloadList());
}

Routine MoreAppsVideo::DownloadList() {
  const OnlineServices& services = Service<OnlineServices>();
  const HttpRequest request = Service<Http>().Get(
      fmt::format("{}/VideoMoreapps/xmlForVideos/{}_Android.xml", services.promotionEndpoint, services.listName),
      kListLimits);
  co_await request.Finished();
  const std::optional<Xml> list = Xml::Parse(request.Body());
  if (!list) co_return LogDebug("No list of videos: {}", request.Error());
  const std::string referral = fmt::format(
      "&referrer=utm_source%3Dvideo_moreapps%26utm_medium%3D{}%26utm_campaign%3Dvideo_moreapps", services.referralTag);
  for (const Xml::Element& link : list->Select("LOAD/Link")) {
    // Entries without a usable store link are dropped, as a click would have nowhere to go.
    if (!IsWebAddress(link["AppLink"])) continue;
    urls.push_back(
        {std::string(link["AppName"]), std::string(link["VideoLink"]), std::string(link["AppLink"]) + referral});
  }
  PrepareVideo();
}

void MoreAppsVideo::PrepareVideo() {
  // A video that cannot be prepared is removed before the next draw, so the loop ends at the
  // latest with an empty list. With three entries, one failure leaves a draw between two.
  while (!urls.empty()) {
    currentPlaying = Random().Range(0, static_cast<int>(urls.size()));
    GetNode().GetInChildren<Text>(Search::All)->text = urls[currentPlaying].AppName;
    screen->url = urls[currentPlaying].VideoLink;
    if (screen->Prepare()) return;
    urls.erase(urls.begin() + currentPlaying);
  }
}

void MoreAppsVideo::OnUpdate() {
  if (!screen->IsPrepared()) return;
  ShowChildren(true);
  screen->Play();
}

void MoreAppsVideo::ShowChildren(bool show) {
  for (const Ref<Node>& child : GetNode().Children()) child->SetActive(show);
}

void MoreAppsVideo::OnPointerClick() {
  // The list is empty until the download ends, and again if every video failed.
  if (!urls.empty()) UIManager().OpenBehindParentalGate(urls[currentPlaying].AppLink);
}

}  // namespace lumo::platform

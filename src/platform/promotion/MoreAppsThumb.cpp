/*
 * Downloads a promotion list, caches its pictures on disk and shows them either as a strip of
 * store links or as one corner picture that opens a web view. Both routes start with
 * RefreshList(), then pass each picture through CachePicture() and LoadPicture(). They share the
 * list and the scene index. The routines pause at every download, so nodes, canvas and scene are
 * checked again afterwards. When the web view closes, the single picture route starts over with
 * the next entry.
 */
#include "platform/promotion/MoreAppsThumb.h"

#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/routines/Background.h"
#include "engine/scene/Scene.h"
#include "engine/system/Browser.h"
#include "engine/system/Environment.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "engine/system/Strings.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/AnalyticsManager.h"
#include "platform/OnlineServices.h"
#include "platform/PluginManager.h"
#include "platform/Utilities.h"
#include "platform/promotion/MoreAppsButton.h"

namespace lumo::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersionKey = "version";
constexpr const char* kIndexKey = "index";
constexpr float kRetrySeconds = 5;
constexpr HttpLimits kVersionLimits{.bytes = 256};
constexpr HttpLimits kListLimits{.bytes = 128 << 10};
constexpr HttpLimits kPictureLimits{.bytes = 2 << 20};
constexpr int kLongestPictureSide = 2048;

std::string ListPath() { return MoreAppsThumb::XMLForThumbsPath() + "/moreApps.xml"; }

std::string PicturePath(const std::string& url) { return MoreAppsThumb::ThumbsCachePath() + "/" + CacheFileName(url); }

bool IsCached(const std::string& url) {
  return MoreAppsThumb::IsFilePresent(CacheFileName(url), MoreAppsThumb::ThumbsCachePath());
}

// Works for a file and for a whole folder; a path that does not exist is no error, and failures
// are ignored.
void Delete(const std::string& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// Folder "versionInfo" and extension "txt" give endpoint/versionInfo/listName_GP.txt.
std::string ListAddress(std::string_view folder, std::string_view extension) {
  const OnlineServices& services = Service<OnlineServices>();
  return fmt::format("{}/{}/{}_GP.{}", services.promotionEndpoint, folder, services.listName, extension);
}

bool IsSwitchedOn() { return IsWebAddress(Service<OnlineServices>().promotionEndpoint); }

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
  std::optional<Bitmap> picture = DecodeImage(bytes);
  // The limit holds for the longer side: 2048 by 2048 passes, 2049 by 10 is refused.
  if (picture && std::max(picture->width, picture->height) > kLongestPictureSide) picture.reset();
  return picture;
}

/// Downloads the picture unless it is cached. Nothing but a picture is kept.
Routine CachePicture(std::string url) {
  if (IsCached(url)) co_return;
  const HttpRequest request = Service<Http>().Get(url, kPictureLimits);
  co_await request.Finished();
  // Decoding and writing happen in the background job. The decoded bitmap only proves that the
  // bytes are a picture; the file keeps the bytes as downloaded. The job holds its own copies of
  // the request and the path.
  Background job([request, path = PicturePath(url)] {
    return DecodePicture(request.Body()) && WriteFile(path, request.Body(), Durability::Scratch);
  });
  co_await job.Finished();
  if (!job.Take()) LogDebug("Error Downloading {}\n{}", CacheFileName(url), request.Error());
}

/// Hands over the cached picture if there is one; a damaged one is dropped, to be fetched again next time.
Routine LoadPicture(std::string url, std::function<void(const Sprite&)> use) {
  // A missing file reads as empty text, which takes the same path as a damaged picture.
  Background job([path = PicturePath(url)] { return DecodePicture(ReadFile(path).value_or("")); });
  co_await job.Finished();
  if (std::optional<Bitmap> picture = job.Take()) {
    use(Texture(std::move(*picture)));
  } else {
    Delete(PicturePath(url));
  }
}

}  // namespace

MoreAppsThumb::MoreAppsThumb() {
  std::error_code ignored;
  if (!Env().dataDir.empty()) fs::create_directories(LocalMoreAppsPath(), ignored);
}

std::string MoreAppsThumb::LocalMoreAppsPath() { return Env().dataDir + "/MoreApps"; }

bool MoreAppsThumb::IsFilePresent(const std::string& fileToSearch, const std::string& directory) {
  std::error_code ignored;
  fs::create_directories(directory, ignored);
  return fs::exists(directory + "/" + fileToSearch, ignored);
}

Routine MoreAppsThumb::RefreshList() {
  const HttpRequest version = Service<Http>().Get(ListAddress("versionInfo", "txt"), kVersionLimits);
  co_await version.Finished();
  // Only a successful answer is compared, so a lost connection is not mistaken for a new version.
  // With nothing stored yet, the comparison is against "0.0".
  versionIncreased |= version.Succeeded() && version.Body() != Service<Settings>().GetString(kVersionKey, "0.0");

  std::optional<PromotionList> parsed = PromotionList::Parse(ReadFile(ListPath()).value_or(""));
  if (!parsed) Delete(ListPath());
  // A readable list of the current version is used from disk without another download.
  if (!parsed || versionIncreased) {
    const HttpRequest download = Service<Http>().Get(ListAddress("xmlForThumbs", "xml"), kListLimits);
    co_await download.Finished();
    // The old cache and its version stay until there is a sound list to take their place.
    if (std::optional<PromotionList> fresh = PromotionList::Parse(download.Body())) {
      parsed = std::move(fresh);
      if (versionIncreased) Delete(ThumbsCachePath());
      const bool stored = WriteFile(ListPath(), download.Body(), Durability::Scratch);
      // The version is saved only once its list is on disk. Saved earlier, a failed write would
      // leave the new version number beside an old list, and the next start would see no reason to
      // download.
      if (stored && version.Succeeded()) Service<Settings>().SetString(kVersionKey, version.Body());
    }
  }
  if (parsed) UseList(std::move(*parsed));
}

void MoreAppsThumb::UseList(PromotionList parsed) {
  list = std::move(parsed);
  priorities.clear();
  // Each entry goes in as many times as its priority, and the priority itself serves as the
  // ticket. Priorities 3 and 1 give 3, 3, 3, 1 before shuffling, so the first entry holds three
  // turns of four. Priority 0 gets no turn.
  for (const XmlContent& entry : list.xmlContents) priorities.insert(priorities.end(), entry.priority, entry.priority);
  Random().Shuffle(priorities);
}

void MoreAppsThumb::DisplayMoreAppsThumb_Scroll(const Ref<Node>& content, const Ref<Node>& contentCanvas,
                                                int sceneBuildIndex) {
  buildIndex = sceneBuildIndex;
  // A strip still being built is stopped first, or two routines would fill the screen's content
  // together.
  stripRoutine.Stop();
  if (contentCanvas) contentCanvas->SetActive(false);
  if (IsSwitchedOn()) stripRoutine = Utilities::StartRoutine(RunStrip(content, contentCanvas));
}

Routine MoreAppsThumb::RunStrip(Ref<Node> content, Ref<Node> panel) {
  // Tries again every five seconds until the list has strip entries, and gives up once either node
  // is gone.
  while (content && panel) {
    co_await RefreshList();
    if (!list.xmlContents_scroll.empty()) {
      co_await BuildStrip(content, panel);
      break;
    }
    co_await Seconds(kRetrySeconds);
  }
}

Routine MoreAppsThumb::BuildStrip(Ref<Node> content, Ref<Node> panel) {
  // A copy, because another refresh may replace the list while this routine waits for a download.
  const std::vector<XML_Scroll> entries = list.xmlContents_scroll;
  for (const XML_Scroll& entry : entries) {
    if (!content || !panel) co_return;
    co_await CachePicture(entry.Imagelink);
    // One picture that cannot be fetched ends the downloading, not the strip: the loop below still
    // shows whatever is in the cache.
    if (!IsCached(entry.Imagelink)) break;
  }
  int count = 0;
  for (const XML_Scroll& entry : entries) {
    co_await LoadPicture(entry.Imagelink, [&](const Sprite& picture) {
      if (!content || !panel) return;
      // The number grows only for pictures that load, so the names run on without gaps: MoreApps1,
      // MoreApps2.
      MoreAppsButton::Make(fmt::format("MoreApps{}", ++count), *content, picture,
                           [this, link = entry.ImageClicklink] { OpenLink(link); });
      panel->SetActive(true);
      panel->GetInChildren<Animator>()->Play("In");
    });
  }
}

void MoreAppsThumb::OpenLink(const std::string& url) const {
  Service<Browser>().Open(fmt::format("{}&referrer=utm_source%3D{}-icon%26utm_campaign%3Dmoreapps", url,
                                      Service<OnlineServices>().referralTag));
}

void MoreAppsThumb::DisplayMoreAppsThumb(const Ref<Canvas>& tempCanvas, int sceneBuildIndex) {
  // The canvas passed in wins, then the one remembered from an earlier call, then one looked up.
  canvas = tempCanvas ? tempCanvas : canvas ? canvas : PluginManager::FetchCanvas();
  buildIndex = sceneBuildIndex;
  if (!canvas || !IsSwitchedOn()) return;
  canvas->screen = true;
  Utilities::StartRoutine(RunSinglePicture());
}

std::optional<XmlContent> MoreAppsThumb::GetXmlContent() const {
  Settings& settings = Service<Settings>();
  // The saved index can outrun a shorter list. With four tickets, index 4 goes back to 0; a
  // negative one turns huge in the cast and is reset as well.
  if (static_cast<size_t>(settings.GetInt(kIndexKey)) >= priorities.size()) settings.SetInt(kIndexKey, 0);
  if (priorities.empty()) return std::nullopt;
  // The search finds a match because UseList() fills the tickets from this same list.
  return *std::ranges::find(list.xmlContents, priorities[settings.GetInt(kIndexKey)], &XmlContent::priority);
}

Routine MoreAppsThumb::RunSinglePicture() {
  co_await RefreshList();
  const std::optional<XmlContent> entry = GetXmlContent();
  if (!entry) co_return;
  LogDebug("Promoting {}", entry->ToString());
  // Must be asked before the download below, which would make the answer always "cached". If this
  // picture had to be fetched, the others are fetched too, after it has been shown.
  const bool updateCache = !IsCached(entry->buttonDownloadLink);
  bool shown = false;
  co_await CachePicture(entry->buttonDownloadLink);
  co_await LoadPicture(entry->buttonDownloadLink, [&](const Sprite& picture) {
    // The player may have left the scene during the downloads; then the picture is not shown.
    shown = canvas && ActiveScene().Name() == SceneNameAt(buildIndex);
    if (shown) ShowSinglePicture(*entry, picture);
  });
  if (!shown || !updateCache) co_return;
  // Iterates over a copy, since the list can be replaced during each wait.
  for (const XmlContent& other : std::vector(list.xmlContents)) co_await CachePicture(other.buttonDownloadLink);
}

void MoreAppsThumb::ShowSinglePicture(const XmlContent& entry, const Sprite& picture) {
  PluginManager& plugin = *PluginManager::Instance();
  // This runs again after every closed web view; without the removal, handlers would pile up.
  plugin.webViewClosed.Remove(this);
  plugin.webViewClosed.Add(this, [this](bool status) { WebViewClosed(status); });
  // Set before loading, because RedirectURL() compares each address with it.
  webviewPageUrl = entry.buttonClickLink;
  plugin.WebView.loadWebView(
      webviewPageUrl, [this](const std::string& url) { return RedirectURL(url); },
      [](const std::string& url) { LogDebug("Loaded {}", url); });

  if (moreAppsButton) moreAppsButton->GetNode().Destroy();
  moreAppsButton = MoreAppsButton::Make("MoreApps", canvas->GetNode(), picture, [this] { OpenWebView(); });
  const float side = entry.scale * kScreenViewHeight;
  moreAppsButton->Get<Image>()->size = Vec2(side);
  Anchor& anchor = moreAppsButton->GetNode().Add<Anchor>();
  // A side not named falls to the right or the top. For "bottom left" the anchor is (0, 0) and the
  // offset plus half a side on both axes; for an empty text it is (1, 1) and minus half a side.
  // Either way the picture moves inward from its corner.
  anchor.to = Vec2(entry.align.find("left") == std::string::npos, entry.align.find("bottom") == std::string::npos);
  anchor.SetOffset((Vec2(0.5F) - anchor.to) * side);
}

void MoreAppsThumb::OpenWebView() {
  MoreAppsButtonClickedHandler.Raise();
  if (moreAppsButton) moreAppsButton->GetNode().SetActive(false);
  PluginManager::Instance()->WebView.displayWebView();
  // The rotation advances when the page is opened, not when the picture is shown; GetXmlContent()
  // wraps the index.
  Service<Settings>().SetInt(kIndexKey, Service<Settings>().GetInt(kIndexKey) + 1);
}

void MoreAppsThumb::CloseWebView() const { PluginManager::Instance()->WebView.closeWebView(); }

std::string MoreAppsThumb::RedirectURL(const std::string& url) {
  if (url == webviewPageUrl) return url;
  AnalyticsManager::Builder("MoreApps_Redirect").Add("url", url).Send();
  // An address containing "back" just closes the page. Any other first asks a parent, and the
  // browser opens only on a pass.
  if (url.find("back") == std::string::npos) {
    const std::string targetUrl = ReplaceAll(url, Service<OnlineServices>().linkMarker, "");
    UIManager().ShowParentalDialog([this, targetUrl](bool passed) {
      if (passed) Service<Browser>().Open(targetUrl);
      OpenWebView();
    });
  }
  CloseWebView();
  return {};
}

void MoreAppsThumb::WebViewClosed(bool status) {
  // Reuses the remembered canvas and scene index to bring up the next picture.
  if (status && Service<Http>().IsReachable()) DisplayMoreAppsThumb(canvas, buildIndex);
}

}  // namespace lumo::platform

/*
 * Turns the downloaded XML into checked entries for the corner picture and the strip, and derives
 * cache file names from addresses. Parse() rejects the text as a whole only if it is not XML with
 * a LOAD root; a bad entry is skipped alone.
 */
#include "platform/promotion/PromotionList.h"

#include <fmt/format.h>

#include "engine/system/Http.h"
#include "engine/system/Strings.h"
#include "engine/system/Xml.h"

namespace lumo::platform {
namespace {

constexpr size_t kLongestFileName = 128;

bool AreUsable(const std::string& picture, const std::string& link) {
  // The file name must not be empty: the cache path would then be the cache folder itself, and
  // dropping a damaged picture would delete the whole folder.
  return IsWebAddress(picture) && IsWebAddress(link) && !CacheFileName(picture).empty();
}

}  // namespace

std::string XmlContent::ToString() const {
  return fmt::format("priority = {} scale = {} align = {} {}", priority, scale, align,
                     XmlContentBottom{buttonDownloadLink, buttonClickLink}.ToString());
}

std::optional<PromotionList> PromotionList::Parse(std::string_view text) {
  const std::optional<Xml> xml = Xml::Parse(text);
  if (!xml || xml->Select("LOAD").empty()) return std::nullopt;
  PromotionList list;
  for (const Xml::Element& element : xml->Select("LOAD/Img")) {
    // The fallbacks -1 and 0 make a missing or unreadable number fail the check below.
    XmlContent entry{ParseInt(element["priority"]).value_or(-1), ParseFloat(element["scale"]).value_or(0),
                     std::string(element["Align"]), std::string(element["Imagelink"]),
                     std::string(element["ImageClicklink"])};
    if (entry.priority < 0 || entry.scale <= 0 || !AreUsable(entry.buttonDownloadLink, entry.buttonClickLink)) continue;
    // Caps the tickets an entry can take in the rotation: 500 becomes 100.
    entry.priority = std::min(entry.priority, kHighestPriority);
    entry.scale = std::min(entry.scale, 1.0F);
    if (list.xmlContents.size() < kMostEntries) list.xmlContents.push_back(std::move(entry));
  }
  for (const Xml::Element& element : xml->Select("LOAD/Icon/Bottom")) {
    XML_Scroll entry{std::string(element["Imagelink"]), std::string(element["ImageClicklink"])};
    if (!AreUsable(entry.Imagelink, entry.ImageClicklink)) continue;
    if (list.xmlContents_scroll.size() < kMostEntries) list.xmlContents_scroll.push_back(std::move(entry));
  }
  return list;
}

std::string CacheFileName(std::string_view url) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole text is the name.
  const std::string_view name = url.substr(url.rfind('/') + 1);
  const bool plain = name != "." && name != ".." && name.size() <= kLongestFileName && name.find('\\') == name.npos;
  return std::string(plain ? name : "");
}

}  // namespace lumo::platform

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::platform {

/// A picture for a corner of the screen, which opens a page.
struct XmlContent {
  int priority = 0;  // its weight in the rotation
  float scale = 0;   // its side, as a share of the screen's height
  std::string align;
  std::string buttonDownloadLink;
  std::string buttonClickLink;

  std::string ToString() const;
};

/// A picture and its page, without a place or a weight.
struct XmlContentBottom {
  std::string buttonDownloadLink;
  std::string buttonClickLink;

  std::string ToString() const { return "button = " + buttonDownloadLink + " click = " + buttonClickLink; }
};

/// A picture of the strip, which opens a store page.
struct XML_Scroll {
  std::string Imagelink;
  std::string ImageClicklink;
};

/// The downloaded list of other games.
struct PromotionList {
  static constexpr int kMostEntries = 32;
  static constexpr int kHighestPriority = 100;

  /// None unless the text is such a list. Entries that cannot be used are left out.
  static std::optional<PromotionList> Parse(std::string_view text);

  std::vector<XmlContent> xmlContents;
  std::vector<XML_Scroll> xmlContents_scroll;
};

/// What follows the last slash of an address; empty if that would not be a plain file name.
std::string CacheFileName(std::string_view url);

}  // namespace lumo::platform

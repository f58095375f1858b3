/*
 * Hands addresses to the desktop through SDL and notes those that went through. Open, OpenShipped
 * and ComposeMail each build or check an address, and all end in Launch.
 */
#include "engine/system/Browser.h"

#include <SDL.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/system/Environment.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/system/Log.h"

namespace lumo {

bool Browser::Open(const std::string& url) {
  if (IsWebAddress(url)) return Launch(url);
  LogInfo("Not opening \"{}\": it is not a web address", url);
  return false;
}

bool Browser::OpenShipped(const std::string& assetPath) {
  const auto page = Service<Assets>().Read(assetPath);
  if (!page) {
    ReportError("There is no page \"{}\"", assetPath);
    return false;
  }
  // Only the file name is kept: "help/a.html" is copied to "Pages/a.html" in the data folder.
  const std::string copy =
      std::filesystem::absolute(Env().dataDir + "/Pages") / std::filesystem::path(assetPath).filename();
  return WriteFile(copy, *page, Durability::Scratch) && Launch("file://" + PercentEncode(copy, "/"));
}

// Encoding keeps an "&" in the subject from starting another parameter.
bool Browser::ComposeMail(const std::string& recipient, const std::string& subject, const std::string& body) {
  return Launch(fmt::format("mailto:{}?subject={}&body={}", PercentEncode(recipient, "@"), PercentEncode(subject),
                            PercentEncode(body)));
}

// In a run that is not interactive, SDL is not called, yet the address is noted and the answer is
// true.
bool Browser::Launch(std::string url) {
  // SDL hands the address to the desktop's opener as one argument; no shell reads it.
  if (Env().interactive && SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("Could not open {}: {}", url, SDL_GetError());
    return false;
  }
  opened.push_back(std::move(url));
  return true;
}

}  // namespace lumo

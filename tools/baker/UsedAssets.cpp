/*
 * Walks a JSON value and adds the contents of the assets it names to a cache key, so that a
 * changed asset changes the key. It cannot tell which strings are names, so each one is tried as a
 * picture, a sound and a template.
 */
#include "baker/UsedAssets.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/audio/SoundFormat.h"
#include "engine/render/PictureFormat.h"
#include "engine/system/Service.h"

namespace lumo::baker {
namespace {

void AddUnseen(const Json& value, Key& key, std::set<std::string>& seen) {
  for (const Json& item : value.Items()) AddUnseen(item, key, seen);
  for (const auto& [name, member] : value.Members()) AddUnseen(member, key, seen);
  // A name seen before stops here, which also ends the recursion when templates name each other in
  // a circle.
  if (!value.IsString() || !seen.insert(value.AsString()).second) return;
  const Assets& assets = Service<Assets>();
  const std::string name = value.AsString();
  for (const std::string& entry : {PictureEntry(name), SoundEntry(name), TemplatePath(name)}) {
    // What does not exist is added as empty text, so the key changes once such an asset gets
    // contents.
    key.Add(assets.Read(entry).value_or(""));
  }
  AddUnseen(assets.ReadJson(TemplatePath(name)), key, seen);
}

}  // namespace

void AddUsedAssets(const Json& value, Key& key) {
  std::set<std::string> seen;
  AddUnseen(value, key, seen);
}

}  // namespace lumo::baker

/*
 * Works in two passes over one map: the first fills it from all files, the second follows aliases
 * to their recipes and adds the package entries. An alias may therefore name a sound from a file
 * read later. A repeated key is reported and its first entry kept.
 */
#include "baker/sound/Sounds.h"

#include "baker/Bake.h"
#include "baker/sound/Recipe.h"
#include "engine/audio/SoundFormat.h"

namespace lumo::baker {
namespace {

constexpr int kVersion = 2;

using Library = std::map<std::string, Yaml::Entry>;

/// The recipe that `written` is, or names.
Yaml Resolve(Yaml written, const Library& library) {
  for (size_t hops = 0; written.IsScalar(); ++hops) {
    const auto found = library.find(written.Text());
    if (found == library.end()) throw Unknown(written.Where(), "sound", written.Text(), NamesOf(library));
    // An alias chain without a circle makes fewer hops than there are entries. With `a: a` alone,
    // the second lookup has hops 1 and throws.
    if (hops == library.size()) throw Mistake(written.Where(), "these aliases go round in a circle");
    written = found->second.value;
  }
  return written;
}

void AddSound(Bake& bake, const Yaml& name, const Yaml& written) {
  const std::string& package = name.Where().file->package;
  const std::string entry = SoundEntry(name.Text());
  const Recipe recipe(written, bake.mistakes);
  bake.packages.Add(package, entry, Key("sound", kVersion).Add(written.Dump()), [recipe] { return recipe.Encode(); });
  bake.packages.List(package, "sounds", name.Text(), entry);
}

}  // namespace

void BakeSounds(Bake& bake) {
  Library library;
  for (const Yaml& file : bake.sources.ParseAll(".sounds.yaml", bake.mistakes)) {
    for (const Yaml::Entry& sound : file.Entries()) {
      const auto [first, added] = library.try_emplace(sound.key.Text(), sound);
      if (!added) bake.mistakes.Add(Duplicate(sound.key.Where(), "sound", first->first, first->second.key.Where()));
    }
  }
  for (const auto& [key, sound] : library) {
    // Entered before the recipe is resolved, so a sound whose recipe is faulty still counts as
    // known.
    bake.sounds.insert(key);
    bake.mistakes.Attempt([&] { AddSound(bake, sound.key, Resolve(sound.value, library)); });
  }
}

}  // namespace lumo::baker

#include "baker/Bake.h"

#include "baker/Blueprints.h"
#include "baker/PlainFiles.h"
#include "baker/sound/Sounds.h"

namespace lumo::baker {

Bake::Bake(Options given)
    : options(std::move(given)),
      cache(options.cache),
      pictures(palette, cache, options.stock),
      packages(options.output, options.testOutput) {
  sources.AddPackages(options.content);
  if (std::filesystem::is_directory(options.testContent)) {
    sources.AddPackage(options.testContent, std::string(kTestsPackage), "tests/content");
  }
  if (const SourceFile* css = sources.AtTop("palette.css")) palette = Palette(css->bytes);
}

void Bake::Run() {
  pictures.Read(sources, mistakes);
  definitions.Read(sources, mistakes);
  BakeSounds(*this);
  BakeBlueprints(*this);
  pictures.AddTo(packages);
  BakePlainFiles(*this);
  BakeGameSettings(*this);
  packages.Write(cache, mistakes);

  // A stage that plays the game on the packages goes here, and calls packages.Write again.

  if (!mistakes.Any()) packages.RemoveOthers();
}

}  // namespace lumo::baker

/*
 * Sets up what the stages of one run share and runs them in order. The packages are first written
 * from the sources alone. The later stages play the game on them, so each waits for a write and is
 * skipped once there is any mistake.
 */
#include "baker/Bake.h"

#include "baker/Blueprints.h"
#include "baker/Layouts.h"
#include "baker/PlainFiles.h"
#include "baker/RoomPictures.h"
#include "baker/film/Films.h"
#include "baker/sound/Sounds.h"

namespace lumo::baker {

Bake::Bake(Options given)
    : options(std::move(given)),
      cache(options.cache),
      pictures(palette, cache, options.stock),
      packages(options.output, options.testOutput) {
  sources.AddPackages(options.content);
  // An empty path is not a directory, so a run without test content skips this package.
  if (std::filesystem::is_directory(options.testContent)) {
    sources.AddPackage(options.testContent, std::string(kTestsPackage), "tests/content");
  }
  if (const SourceFile* css = sources.AtTop("palette.css")) palette = Palette(css->bytes);
}

void Bake::Run() {
  pictures.Read(sources, mistakes);
  definitions.Read(sources, mistakes);
  BakeSounds(*this);
  const std::vector<FilmScript> films = ReadFilms(*this);
  BakeBlueprints(*this);
  pictures.AddTo(packages);
  BakePlainFiles(*this);
  BakeGameSettings(*this);
  packages.Write(cache, mistakes);

  // These stages play the game on the packages.
  if (!mistakes.Any()) RecordFilms(*this, films);
  packages.Write(cache, mistakes);  // rooms that show films find them as they settle
  if (!mistakes.Any()) BakeLayouts(*this);
  packages.Write(cache, mistakes);
  if (!mistakes.Any()) TakeRoomPictures(*this);
  packages.Write(cache, mistakes);

  if (!mistakes.Any()) packages.RemoveOthers();
}

}  // namespace lumo::baker

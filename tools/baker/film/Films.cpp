/*
 * Reads film descriptions from YAML, then records each one by stepping the engine and passing its
 * screen and mixed sound to a `FilmWriter`. Reading and recording are separate passes, because
 * recording plays from the bake's output folder and needs the packages there. Sound grows with
 * each frame, while pictures are taken at the film's lower rate. Mistakes are caught film by film,
 * so one bad film does not stop the others.
 */
#include "baker/film/Films.h"

#include "baker/Bake.h"
#include "baker/UsedAssets.h"
#include "baker/film/FilmWriter.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundFormat.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/video/Film.h"

namespace lumo::baker {
namespace {

// Part of each recording's cache key. Raise it when the way of recording changes, so that older
// results no longer match.
constexpr int kVersion = 2;
// Must divide without a remainder, or the pictures would drift against the sound. At 60 frames a
// second it would be 2.
constexpr int kFramesPerPicture = kFramesPerSecond / FilmWriter::kPicturesPerSecond;
constexpr int kLongestSide = 1920;

FilmScript ReadFilm(Bake& bake, const Yaml::Entry& written) {
  const Yaml& value = written.value;
  value.CheckKeys({"template", "seconds", "size"}, bake.mistakes);
  // Missing seconds count as 0 and are refused along with zero and negative ones.
  if (!value["template"] || value["seconds"].NumberOr(0) <= 0) throw value.Expected("{template: Name, seconds: N}");
  FilmScript film{written.key.Text(), written.key.Where(), value["template"].Text(), value["seconds"].Number()};
  // A name without a slash means a template in the film's own package: `Intro` written in package
  // `town` becomes `town/Intro`.
  if (film.stage.find('/') == std::string::npos) film.stage = film.place.file->package + "/" + film.stage;
  if (const Yaml size = value["size"]) {
    const std::vector<double> sides = size.Numbers(2, 2, "[width, height]");
    // The encoder needs even sides: 1280 passes, 1281 and 1922 do not.
    const auto fits = [](double side) { return side > 0 && side <= kLongestSide && std::fmod(side, 2) == 0; };
    if (!std::ranges::all_of(sides, fits)) throw size.Expected("even numbers of pixels up to 1920");
    film.width = static_cast<int>(sides[0]);
    film.height = static_cast<int>(sides[1]);
  }
  return film;
}

/// Lengthens the sound track to the end of the present frame.
void Listen(Mixer& mixer, std::vector<float>& track) {
  // Counts from the first frame and not from the last one, so rounding never adds up. At 100
  // samples for 60 frames, the first three frames would end at 1, 3 and 5. The count must not fall
  // below the track's size, since the subtraction is unsigned.
  const size_t due = static_cast<size_t>(FrameCount()) * kSampleRate / kFramesPerSecond;
  std::vector<float> stereo(2 * (due - track.size()));
  mixer.Follow(Service<Audio>().Voices());
  mixer.Mix(stereo);
  for (size_t i = 0; i < stereo.size(); i += 2) track.push_back((stereo[i] + stereo[i + 1]) / 2);
}

std::string Record(Engine& engine, const FilmScript& film) {
  if (!FindTemplate(film.stage)) throw Mistake(film.place, "there is no template \"" + film.stage + "\"");
  Node::Create("Camera").Add<Camera>();
  Template<>(film.stage).Instantiate();
  FilmWriter writer(film.width, film.height);
  Mixer mixer;
  std::vector<float> track;
  for (int frame = 0; frame < std::lround(film.seconds * kFramesPerSecond); ++frame) {
    engine.Step([&] {
      if (frame % kFramesPerPicture == 0) writer.AddPicture(Service<Graphics>().CaptureScreen().Pixels());
      Listen(mixer, track);
    });
  }
  // Comes before `Finish`, so a film that ran into errors gives the cache no recording.
  if (const auto errors = TakeErrors(); !errors.empty()) throw Mistake(film.place, errors.front());
  return writer.Finish(track);
}

}  // namespace

std::vector<FilmScript> ReadFilms(Bake& bake) {
  std::vector<FilmScript> films;
  for (const Yaml& file : bake.sources.ParseAll(".film.yaml", bake.mistakes)) {
    for (const Yaml::Entry& written : file.Entries()) {
      bake.mistakes.Attempt([&] {
        const auto first = std::ranges::find(films, written.key.Text(), &FilmScript::name);
        if (first != films.end()) throw Duplicate(written.key.Where(), "film", first->name, first->place);
        // Comes before `ReadFilm`, so the name stays known even if the rest of the entry is
        // mistaken.
        bake.films.insert(written.key.Text());
        films.push_back(ReadFilm(bake, written));
      });
    }
  }
  return films;
}

void RecordFilms(Bake& bake, const std::vector<FilmScript>& films) {
  for (const FilmScript& film : films) {
    // The screen has the film's size because the writer's scaler expects pictures of just that
    // size.
    Engine engine({.assetDirs = {bake.options.output}, .screenSize = Vec2(film.width, film.height)});
    // Whatever changes the recording has to go into this key. The film's name does not, so it is
    // left out.
    Key key = Key("film", kVersion).Add(film.seconds).Add(film.width).Add(film.height);
    AddUsedAssets(film.stage, key);
    bake.mistakes.Attempt([&] {
      const std::string entry = Film(film.name).Entry();
      bake.packages.Add(std::string(kFilmsPackage), entry, bake.cache.Get(key, [&] { return Record(engine, film); }));
      bake.packages.List(std::string(kFilmsPackage), "misc", film.name, entry);
    });
  }
}

}  // namespace lumo::baker

#pragma once

#include <string>
#include <vector>

#include "baker/Mistakes.h"

namespace lumo::baker {

struct Bake;

/// A film as a `.film.yaml` file asks for it.
struct FilmScript {
  std::string name;
  Place place;
  std::string stage;  // the GUID of the template that is filmed
  double seconds = 0;
  int width = 1280, height = 720;
};

/// Also makes the films' names known to fields.
std::vector<FilmScript> ReadFilms(Bake& bake);

/// Plays each template on the packages as they were last written, and adds the recordings as the package "films".
void RecordFilms(Bake& bake, const std::vector<FilmScript>& films);

}  // namespace lumo::baker

#include "engine/video/Film.h"

#include "engine/assets/Assets.h"

namespace lumo {

Film Film::Find(std::string_view name) {
  const Film film(name);
  return Service<Assets>().Read(film.Entry()) ? film : Film();
}

}  // namespace lumo

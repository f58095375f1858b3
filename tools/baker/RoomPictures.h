#pragma once

namespace lumo::baker {

struct Bake;

/// Photographs each room of the packages as they were last written, for its card on its island's screen. The pictures
/// are added as the package "rooms".
void TakeRoomPictures(Bake& bake);

}  // namespace lumo::baker

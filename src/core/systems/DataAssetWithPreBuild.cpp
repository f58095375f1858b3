/*
 * Supplies the component's macro definition; its one method is inline.
 */
#include "core/systems/DataAssetWithPreBuild.h"

#include "engine/scene/Define.h"

namespace lumo::core {

LUMO_DEFINE(DataAssetWithPreBuild);

}  // namespace lumo::core

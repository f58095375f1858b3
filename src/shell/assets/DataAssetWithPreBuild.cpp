/*
 * Registers a component that adds no fields of its own.
 */
#include "shell/assets/DataAssetWithPreBuild.h"

#include "engine/scene/Define.h"

namespace lumo::shell {

LUMO_DEFINE(DataAssetWithPreBuild);

}  // namespace lumo::shell

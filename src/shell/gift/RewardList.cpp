/*
 * Registers the gift table where IObject is a complete type.
 */
#include "shell/gift/RewardList.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"

namespace lumo::shell {

LUMO_DEFINE(RewardList);

}  // namespace lumo::shell

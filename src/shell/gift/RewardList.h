#pragma once

#include <vector>

#include "core/systems/DataAssetWithPreBuild.h"
#include "engine/scene/Template.h"

namespace lumo::core {
class IObject;
}

namespace lumo::shell {

/// What the daily gift can be.
class RewardList : public core::DataAssetWithPreBuild {
  LUMO_COMPONENT(RewardList, DataAssetWithPreBuild, rewardItems, weeklyRewardList)

 public:
  std::vector<Template<core::IObject>> rewardItems;       // the first is never drawn
  std::vector<Template<core::IObject>> weeklyRewardList;  // one for each week, round and round
};

}  // namespace lumo::shell

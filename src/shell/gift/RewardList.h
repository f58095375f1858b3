#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "shell/assets/DataAssetWithPreBuild.h"

namespace lumo::core {
class IObject;
}

namespace lumo::shell {

/// What the daily gift can be.
class RewardList : public DataAssetWithPreBuild {
  LUMO_COMPONENT(RewardList, DataAssetWithPreBuild, rewardItems, weeklyRewardList)

 public:
  std::vector<Template<core::IObject>> rewardItems;       // the first is never drawn
  std::vector<Template<core::IObject>> weeklyRewardList;  // one for each week, round and round
};

}  // namespace lumo::shell

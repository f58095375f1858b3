#pragma once

#include <vector>

#include "core/entities/IObject.h"
#include "core/systems/DataAssetWithPreBuild.h"

namespace lumo::core {

/// Two foods, in either order, and the dish that they make.
struct MergeItems {
  LUMO_RECORD(MergeItems, A, B, path)

  ID::MergeID A = ID::MergeID::DEFAULT;
  ID::MergeID B = ID::MergeID::DEFAULT;
  Template<IObject> path;
};

/// The game's table of merges.
class MergerScriptable : public core::DataAssetWithPreBuild {
  LUMO_COMPONENT(MergerScriptable, core::DataAssetWithPreBuild, mergerItems)

 public:
  std::vector<MergeItems> mergerItems;
};

/// A note of a merge by names.
struct MergeCondition {
  std::string A, B, C;
};

/// Turns two foods into a dish.
class MergerSystem : public Component {
  LUMO_COMPONENT(MergerSystem, Component, mergerDataAsset)

 public:
  /// If the two merge, hides both and answers the dish, which stands where the interactor stood.
  Ref<IEntity> OnMergerSystem(IEntity& interactee, IEntity& interactor);

  /// Only takes a note: what merges is decided by the table alone.
  void Merge(std::string a, std::string b, std::string c) {
    mergeConditions.push_back({std::move(a), std::move(b), std::move(c)});
  }

  std::vector<MergeCondition> mergeConditions;

 private:
  Template<MergerScriptable> mergerDataAsset;
};

}  // namespace lumo::core

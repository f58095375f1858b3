#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace lumo::play {

struct SnapshotOptions {
  Vec2 size{1280, 720};  // pixels
  bool whole = false;    // a room from end to end, as high as `size`
  bool colliders = false;
};

/// The open scene.
Texture SnapshotScene(const SnapshotOptions& options);

/// A copy of one template by itself, filling the picture.
Texture SnapshotTemplate(const std::string& guid, const SnapshotOptions& options);

/// Throws PlayError when it cannot.
void SavePng(const Texture& picture, const std::string& file);

}  // namespace lumo::play

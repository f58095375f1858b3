#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/PictureFormat.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"

namespace lumo::baker {

/// Bakes a small content folder of the test's own, and reads the packages back.
class BakerTest : public testing::Test {
 protected:
  BakerTest();

  /// `path` starts at the content folder; one that starts with "tests/" is test content.
  void Write(const std::string& path, const std::string& text) const;
  void WriteSvg(const std::string& path, const std::string& body, const std::string& attributes = "") const;

  /// Returns the mistakes.
  std::vector<std::string> TryBake() const;
  void BakeAll() const { ASSERT_EQ(TryBake(), std::vector<std::string>()); }

  std::string PackageFile(const std::string& package) const;
  /// Empty if the package has no such entry.
  std::string Entry(const std::string& package, const std::string& path) const;
  Json Blueprint(const std::string& guid) const;
  Bitmap Pixels(const std::string& package, const std::string& spriteGuid) const;

  /// The node at a path of names below the blueprint's first root; "" is that root.
  static int IndexOf(const Json& blueprint, const std::string& path);
  static Json NodeAt(const Json& blueprint, const std::string& path);
  static Json Fields(const Json& blueprint, const std::string& path, const std::string& type);

  TemporaryDir folder;
  mutable std::map<std::string, Json> furnished;  // the rooms of the last bake
};

}  // namespace lumo::baker

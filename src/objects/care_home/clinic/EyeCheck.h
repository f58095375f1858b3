#pragma once

namespace lumo::clinic {

/// What the eye tools ask of the eye check that they work in.
class IEyeCheck {
 public:
  virtual ~IEyeCheck() = default;

  /// Both tools are done: the check ends.
  virtual void EndGame() = 0;

  /// Whether the cotton bud has wiped all its spots.
  virtual bool IsBudDone() const = 0;

  /// Whether the laser has cleared all its veins and germs.
  virtual bool IsLaserDone() const = 0;
};

}  // namespace lumo::clinic

#pragma once

#include <optional>
#include <string>

namespace lumo::shell {

/// What the settings remember of the daily gift. Whatever is damaged there reads as a fresh start.
class GiftCalendar {
 public:
  GiftCalendar(int daysInWeek, int weeklyRewardCount, int ordinaryRewardCount);

  int CurrentDay() const { return currentDay; }
  int WeekCount() const { return weekCount; }
  bool IsLastDay() const { return currentDay == daysInWeek - 1; }

  /// 0 when the gift is ready. None when the clock was turned back to before the day of the last claim.
  static std::optional<double> SecondsToWait(double waitingPeriod);

  /// The first (1) or second (2) gift of a double claim, drawn once and kept.
  int GetRewardID(int index) const;

  /// The gift of a single claim, kept until it has been given.
  int PendingReward() const;

  /// Notes that today's gift was given, and goes on to the next day.
  void RecordClaim();

 private:
  int DrawOnce(const std::string& key) const;

  int daysInWeek;
  int weeklyRewardCount;
  int ordinaryRewardCount;
  int currentDay = 0;
  int weekCount = 0;
};

}  // namespace lumo::shell

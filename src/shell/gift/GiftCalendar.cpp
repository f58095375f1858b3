/*
 * Keeps the day, the week, the time of the last claim and the drawn gifts in the settings, so they
 * outlast a run. The constructor repairs the stored day and week, SecondsToWait compares the last
 * claim with the clock, and RecordClaim moves everything on. An empty time means that nothing has
 * been claimed yet.
 */
#include "shell/gift/GiftCalendar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "engine/system/Service.h"
#include "engine/system/Settings.h"

namespace lumo::shell {
namespace {

constexpr const char* kTimeKey = "Timer";
constexpr const char* kDateKey = "Date";
constexpr const char* kDayKey = "CurrentDay";
constexpr const char* kWeekKey = "WeekCount";
constexpr const char* kPendingKey = "FirstReward";

/// Whole days since 15 March 2020.
int DayNum(DateTime moment) {
  return static_cast<int>((moment.Date() - DateTime::Of(2020, 3, 15)) / DateTime::kSecondsPerDay);
}

}  // namespace

GiftCalendar::GiftCalendar(int daysInWeek, int weeklyRewardCount, int ordinaryRewardCount)
    : daysInWeek(daysInWeek), weeklyRewardCount(weeklyRewardCount), ordinaryRewardCount(ordinaryRewardCount) {
  Settings& settings = Service<Settings>();
  if (!settings.GetString(kTimeKey).empty()) {
    const int storedDay = settings.GetInt(kDayKey);
    currentDay = storedDay >= 0 && storedDay < daysInWeek ? storedDay : 0;
    // With 4 weekly gifts, a stored 5 becomes 1. The count is a divisor, so it must be above zero.
    weekCount = std::max(settings.GetInt(kWeekKey), 0) % weeklyRewardCount;
  }
  settings.SetInt(kDayKey, currentDay);
  settings.SetInt(kWeekKey, weekCount);
}

std::optional<double> GiftCalendar::SecondsToWait(double waitingPeriod) {
  const Settings& settings = Service<Settings>();
  const DateTime now = Now();
  const std::optional<DateTime> timeOfDay = DateTime::Parse("1970-01-01 " + settings.GetString(kTimeKey));
  if (!timeOfDay) return 0;
  if (const int claimDay = settings.GetInt(kDateKey); claimDay != 0) {
    // A new date ends the wait at once: after a claim at 23:50 the gift is ready at 00:05.
    if (claimDay < DayNum(now)) return 0;
    if (claimDay > DayNum(now)) return std::nullopt;
  }
  // On the day of the claim, a wait of 3600 s after a claim at 10:00 leaves 2400 s at 10:20.
  return std::max(waitingPeriod - (now - (now.Date() + timeOfDay->seconds)), 0.0);
}

int GiftCalendar::GetRewardID(int index) const { return DrawOnce(fmt::format("Reward_{}", index)); }

int GiftCalendar::PendingReward() const { return DrawOnce(kPendingKey); }

int GiftCalendar::DrawOnce(const std::string& key) const {
  Settings& settings = Service<Settings>();
  const int stored = settings.GetInt(key);
  // Zero stands for no draw. With 5 gifts, 1 to 4 are valid and anything else is drawn anew.
  if (stored >= 1 && stored < ordinaryRewardCount) return stored;
  const int drawn = Random().Range(1, ordinaryRewardCount);
  settings.SetInt(key, drawn);
  return drawn;
}

void GiftCalendar::RecordClaim() {
  // IsLastDay reads currentDay, so the week must advance before the day wraps to 0.
  if (IsLastDay()) weekCount = (weekCount + 1) % weeklyRewardCount;
  currentDay = (currentDay + 1) % daysInWeek;
  const DateTime now = Now();
  Settings& settings = Service<Settings>();
  settings.SetInt(kPendingKey, 0);
  settings.SetInt(kDayKey, currentDay);
  settings.SetInt(kWeekKey, weekCount);
  settings.SetString(kTimeKey, fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second()));
  settings.SetInt(kDateKey, DayNum(now));
}

}  // namespace lumo::shell

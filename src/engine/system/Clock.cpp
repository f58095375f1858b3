/*
 * Counts frames and converts between calendar dates and seconds since 1970. A DateTime carries no
 * time zone: its parts are always split and joined as if in UTC, and Now shifts the system's time
 * to suit.
 */
#include "engine/system/Clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/system/Environment.h"

namespace lumo {
namespace {

struct Frames {
  int count = 0;
};

// Rounds down, not towards zero, so that half a second before 1970 reads 23:59:59 of the day
// before.
std::tm Split(DateTime moment) {
  const auto whole = static_cast<std::time_t>(std::floor(moment.seconds));
  std::tm parts{};
  gmtime_r(&whole, &parts);
  return parts;
}

}  // namespace

int FrameCount() { return Service<Frames>().count; }

float GameTime() { return static_cast<float>(FrameCount()) / kFramesPerSecond; }

void detail::AdvanceFrame() { ++Service<Frames>().count; }

// The C library counts years from 1900 and months from 0. timegm carries excess over: month 13
// becomes January of the next year.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return {static_cast<double>(timegm(&parts))};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::tm parts{};
  const std::string terminated(text);
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
  // Text left over after the seconds makes the whole parse fail.
  if (!rest || *rest != '\0') return std::nullopt;
  return DateTime{static_cast<double>(timegm(&parts))};
}

int DateTime::Year() const { return Split(*this).tm_year + 1900; }
int DateTime::Month() const { return Split(*this).tm_mon + 1; }
int DateTime::Day() const { return Split(*this).tm_mday; }
int DateTime::Weekday() const { return Split(*this).tm_wday; }
int DateTime::Hour() const { return Split(*this).tm_hour; }
int DateTime::Minute() const { return Split(*this).tm_min; }
int DateTime::Second() const { return Split(*this).tm_sec; }

// Rounding down holds before 1970 too: a quarter day before it gives the start of the previous
// day.
DateTime DateTime::Date() const { return {std::floor(seconds / kSecondsPerDay) * kSecondsPerDay}; }

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime Now() {
  // With a set launch time, the clock moves by frames alone, whatever time really passes.
  if (const auto& launch = Env().launchTime) return *launch + static_cast<double>(FrameCount()) / kFramesPerSecond;
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // Adding the offset makes the UTC split show local time: at one hour ahead, 12:00 UTC reads
  // 13:00.
  return {std::chrono::duration<double>(now.time_since_epoch()).count() + static_cast<double>(local.tm_gmtoff)};
}

}  // namespace lumo

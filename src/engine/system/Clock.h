#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0F / kFramesPerSecond;  // seconds
inline constexpr float kFixedStepTime = 0.02F;                // seconds

/// The number of the frame being stepped.
int FrameCount();

/// Seconds since launch, counted in frames.
float GameTime();

/// A moment on the local calendar, without a time zone.
struct DateTime {
  static constexpr double kSecondsPerDay = 86400;

  double seconds = 0;  // since the start of 1970

  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Reads what ToString writes.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;    // 1..12
  int Day() const;      // 1..31
  int Weekday() const;  // 0 is Sunday
  int Hour() const;
  int Minute() const;
  int Second() const;

  /// The start of this moment's day.
  DateTime Date() const;

  /// "2025-06-30 17:05:00"
  std::string ToString() const;

  DateTime operator+(double laterBy) const { return {seconds + laterBy}; }
  double operator-(DateTime other) const { return seconds - other.seconds; }
  auto operator<=>(const DateTime&) const = default;
};

/// The device's date and time, or the injected one (see Environment).
DateTime Now();

namespace detail {
void AdvanceFrame();
}

}  // namespace lumo

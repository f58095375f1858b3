/*
 * Loads the settings into one Json object, answers reads from it and writes it back whole when
 * something has changed. With an empty folder root, the values live in memory only.
 */
#include "engine/system/Settings.h"

#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace lumo {

namespace {

constexpr std::string_view kFile = "settings.json";

}  // namespace

Settings::Settings() : folder(Env().dataDir) {
  if (!folder.Root().empty() && folder.IsFile(kFile)) {
    // A failed read becomes empty text, which does not parse, and so counts as damaged, as does
    // valid JSON that is no object.
    values = Json::Parse(folder.Read(kFile, kLargestFile).value_or("")).value_or(Json());
    if (!values.IsObject()) {
      LogWarning("{}/{} is damaged; it is kept aside, and the default settings are used", folder.Root(), kFile);
      folder.Rename(kFile, std::string(kFile) + ".damaged");
    }
  }
  if (!values.IsObject()) values = Json::Object();
  EveryFrame([this] { SaveSoon(); });
}

int Settings::GetInt(std::string_view key, int fallback) const { return values[key].AsInt(fallback); }

float Settings::GetFloat(std::string_view key, float fallback) const { return values[key].AsFloat(fallback); }

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  return values[key].AsString(fallback);
}

void Settings::Set(std::string_view key, Json value) {
  // Setting an equal value causes no write.
  if (values[key] == value) return;
  values.Set(key, std::move(value));
  changed = true;
}

void Settings::Remove(std::string_view key) {
  // Asked before the removal; `|=` keeps an earlier unsaved change.
  changed |= Has(key);
  values.Remove(key);
}

void Settings::Save() {
  // A change that did not reach the disk stays a change, so that a later save tries again.
  if (changed && !folder.Root().empty()) changed = !folder.Write(kFile, values.Dump());
  // Only SaveSoon waits for this count; a direct Save tries at once.
  framesUntilRetry = changed ? kFramesBetweenTries : 0;
}

void Settings::SaveSoon() {
  if (framesUntilRetry > 0) {
    --framesUntilRetry;
  } else {
    Save();
  }
}

}  // namespace lumo

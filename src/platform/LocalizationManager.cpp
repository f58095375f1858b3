/*
 * Parses a table of texts, fonts and sprites and looks them up by id. The first row names the
 * languages, the second counts and names the column types, and each further row holds an id and
 * then one block of cells for each language. LoadData reads the rows twice, for the wanted
 * language and for English; Get asks them in that order, and the public getters add the caller's
 * fallback. While isReady is false, Get finds nothing.
 */
#include "platform/LocalizationManager.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/system/Environment.h"
#include "engine/system/Strings.h"
#include "platform/PluginManager.h"

namespace lumo::platform {
namespace {

constexpr char kSeparator = '~';
constexpr std::string_view kTrimChars = " \"";
constexpr std::string_view kEnglish = "English";
constexpr std::string_view kUseFallback = "####";

std::string_view DeviceLanguage() {
  static const std::map<std::string_view, std::string_view> kNames{
      {"en", "English"},          {"fr", "French"}, {"de", "German"},  {"es", "Spanish"},  {"it", "Italian"},
      {"pt", "Portuguese"},       {"nl", "Dutch"},  {"ru", "Russian"}, {"ja", "Japanese"}, {"ko", "Korean"},
      {"zh", "ChineseSimplified"}};
  // A code outside this list gives kUnknown again, and BlockOf then takes the first block unless
  // the heading names it.
  const auto found = kNames.find(Env().language);
  return found == kNames.end() ? LocalizationManager::kUnknown : found->second;
}

/// Counted from 0. A language that the heading does not name gets the first block.
size_t BlockOf(std::string_view language, std::string_view heading) {
  std::vector<std::string_view> names = SplitAt(heading, kSeparator);
  // Empty cells are dropped so that a name's place counts languages and not columns.
  std::erase(names, "");
  const auto found = std::ranges::find_if(names, [&](std::string_view name) {
    return std::ranges::equal(name, language,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  });
  // The first name heads the id column, hence the 1 taken off. "Id~English~~French~" leaves Id,
  // English and French; French is at 2, which makes it block 1.
  return found == names.end() || found == names.begin() ? 0 : found - names.begin() - 1;
}

std::vector<std::string> ColumnTypes(std::string_view heading) {
  const std::vector<std::string_view> cells = SplitAt(heading, kSeparator);
  const int count = ParseInt(Trim(cells[0], kTrimChars)).value_or(-1);
  // The count must leave room for itself: "2~Text~Font" passes with three cells, while "2~Text"
  // would send the loop past the end. A first cell that is no number becomes -1 and throws as
  // well.
  if (count < 0 || count >= std::ssize(cells)) throw std::invalid_argument("the second row does not count its types");
  std::vector<std::string> types;
  for (int i = 1; i <= count; ++i) types.emplace_back(Trim(cells[i], kTrimChars));
  return types;
}

// A font or sprite that cannot be found counts as an empty cell, so the lookup goes on to English
// or the fallback.
bool Loads(std::string_view type, std::string_view value) {
  if (type == "Font") return Service<Assets>().Read(value).has_value();
  if (type == "Sprite") return static_cast<bool>(Sprite::Find(value));
  return true;
}

}  // namespace

std::string Localized(std::string_view id, std::string_view fallback) {
  const Ref<PluginManager> plugin = PluginManager::Instance();
  return plugin ? plugin->Localization.GetText(id, fallback) : std::string(fallback);
}

LocalizationData::LocalizationData(const std::vector<std::string_view>& rows, std::string_view language) {
  if (rows.size() < 2) throw std::invalid_argument("the headings are missing");
  const std::vector<std::string> types = ColumnTypes(rows[1]);
  for (const std::string& type : types) {
    // Every column gets its map now, even if it stays empty, and a type named twice shows up here.
    if (!data.try_emplace(type).second) throw std::invalid_argument("the type " + type + " repeats");
  }
  // The 1 skips the id. With two types, block 1 starts at 1 + 2 * 1 = 3, so its cells are 3 and 4
  // and a row needs at least five.
  const size_t first = 1 + types.size() * BlockOf(language, rows[0]);
  for (const std::string_view row : std::span(rows).subspan(2)) {
    const std::vector<std::string_view> cells = SplitAt(row, kSeparator);
    const std::string id(Trim(cells[0]));
    // Comes before the length check, so that a blank line, such as the one after the last newline,
    // does not spoil the table.
    if (id.empty()) continue;
    if (cells.size() < first + types.size()) throw std::invalid_argument("the row " + id + " is too short");
    for (size_t column = 0; column < types.size(); ++column) {
      const std::string_view value = Trim(cells[first + column], kTrimChars);
      if (value.empty() || !Loads(types[column], value)) continue;
      // An id counts as repeated only when two rows fill the same column; rows that fill different
      // columns of one id are joined.
      if (!data[types[column]].emplace(id, value).second) throw std::invalid_argument("the id " + id + " repeats");
    }
  }
}

const std::string* LocalizationData::Find(std::string_view column, std::string_view id) const {
  const auto values = data.find(column);
  if (values == data.end()) return nullptr;
  const auto value = values->second.find(id);
  return value == values->second.end() ? nullptr : &value->second;
}

void LocalizationManager::LoadData(std::string_view table, std::string_view language) {
  // Must be settled before the comparison with kEnglish below.
  if (language == kUnknown) language = DeviceLanguage();
  const std::vector<std::string_view> rows = SplitAt(table, '\n');
  // Cleared first because the second table may throw after the first has been replaced; Get then
  // uses neither.
  isReady = false;
  try {
    localizationData_2 = LocalizationData(rows, language);
    // For English, one parse serves both. Any other language needs the English block as its second
    // choice.
    defLocalizationData = language == kEnglish ? localizationData_2 : LocalizationData(rows, kEnglish);
    isReady = true;
  } catch (const std::invalid_argument& fault) {
    LogWarning("The table of texts cannot be used: {}", fault.what());
  }
}

const std::string* LocalizationManager::Get(std::string_view column, std::string_view id) const {
  if (!isReady) return nullptr;
  const std::string* value = localizationData_2.Find(column, id);
  return value ? value : defLocalizationData.Find(column, id);
}

std::string LocalizationManager::GetText(std::string_view id, std::string_view fallback) const {
  const std::string* text = Get("Text", id);
  // The mark sends the caller straight to the fallback, without asking English, whereas an empty
  // cell tries English first.
  return text && *text != kUseFallback ? *text : std::string(fallback);
}

std::string LocalizationManager::GetFont(std::string_view id, std::string_view fallback) const {
  const std::string* font = Get("Font", id);
  return font ? *font : std::string(fallback);
}

Sprite LocalizationManager::GetSprite(std::string_view id, const Sprite& fallback) const {
  // Sprites were tried out when the table was read, so a guid found here did lead to one then.
  const std::string* guid = Get("Sprite", id);
  return guid ? Sprite(*guid) : fallback;
}

}  // namespace lumo::platform

/*
 * Keeps the numbers that materials read by name in one shared map. Reading a name that was never
 * set gives 0 and adds no entry.
 */
#include "engine/render/Material.h"

#include <map>

#include "engine/system/Service.h"

namespace lumo {
namespace {

struct GlobalValues : std::map<std::string, float, std::less<>> {};

}  // namespace

void SetGlobalShaderValue(std::string_view name, float value) { Service<GlobalValues>()[std::string(name)] = value; }

float GlobalShaderValue(std::string_view name) {
  const GlobalValues& values = Service<GlobalValues>();
  const auto found = values.find(name);
  return found == values.end() ? 0 : found->second;
}

}  // namespace lumo

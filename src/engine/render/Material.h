#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Type.h"
#include "engine/system/Math.h"

namespace lumo {

enum class Shader {
  Default,
  Additive,   // adds light to what lies behind
  Water,      // washes `tint` over what lies below `waterLine`
  LevelClip,  // shows the picture up to `level`
  Blur,       // smears it by `blur`
  Scroll,     // slides it round within its frame by `scroll`
  Bend,       // leans its top over by `bend` times the global value `bendBy`
  Sway,       // lets its hem swing by `bend`, like cloth
};
LUMO_ENUM(Shader, Default, Additive, Water, LevelClip, Blur, Scroll, Bend, Sway)

/// How a renderer's pictures are drawn. A plain value: each renderer has its own, and none costs a draw call.
struct Material {
  LUMO_RECORD(Material, shader, tint, waterLine, level, sideways, blur, scroll, bend, bendBy)

  Shader shader = Shader::Default;
  Color tint = kWhite;
  float waterLine = 0;    // world y
  float level = 1;        // 0..1 from the bottom...
  bool sideways = false;  // ...or from the left
  float blur = 0;         // tenths of a unit; the sign does not matter
  Vec2 scroll{0};         // in picture sizes
  float bend = 0.15F;     // units
  std::string bendBy = {};
};

/// Sets a number that materials read by name. It is 0 until then.
void SetGlobalShaderValue(std::string_view name, float value);
float GlobalShaderValue(std::string_view name);

}  // namespace lumo

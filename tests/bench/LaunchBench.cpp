#include "dev/Bench.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "play/ScriptedEnvironment.h"

namespace lumo::bench {
namespace {

/// From the start of this process, as the program does it: the engine, the first scene, its first picture.
void MeasureFirstFrame() {
  const TemporaryDir dataDir;
  Engine engine(play::ScriptedEnvironment(dataDir.Path()));
  engine.Launch();
  engine.Step([] { Service<Graphics>().DrawUnseen(); });
  dev::PrintFigure("first_frame_ms", dev::MillisecondsSinceStart(), "ms");
  engine.Close();
}

const dev::Measurement kFirstFrame("first_frame_ms", MeasureFirstFrame);

}  // namespace
}  // namespace lumo::bench

#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace lumo {

/// Throws out small pictures that fly, change and fade. Any field may be set while it runs. Its randomness is its own,
/// so an effect never changes how the game goes.
class ParticleSystem : public Renderer {
  LUMO_COMPONENT(ParticleSystem, Renderer, sprites, colors, playOnAwake, looping, prewarm, duration, destroyWhenDone,
                 rate, burst, maxParticles, area, direction, spread, lifetime, speed, size, stretch, variation, endSize,
                 fade, gravity, drag, spin, alignToMotion, wobble, localSpace, Play, Stop)

 public:
  static constexpr bool kWakesFirst = true;

  // These three also act on the systems below this one.

  /// Starts emitting, unless it already is.
  void Play();
  /// Stops emitting; what is in the air lives on.
  void Stop();
  /// Removes what is in the air.
  void Clear();

  /// Emits at once, whether playing or not.
  void Emit(int count);
  void EmitAt(Vec2 worldPoint);

  bool IsEmitting() const { return emitting; }
  /// Whether it emits or anything is still in the air.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Draw(Painter& painter) const override;

  // Each particle takes one of each; without any it is a white disc.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;

  bool playOnAwake = true;
  bool looping = true;
  bool prewarm = false;          // starts as if it had been running
  float duration = 1;            // seconds of one round
  bool destroyWhenDone = false;  // the object goes when this and the systems below it have run out
  float rate = 10;               // particles a second
  int burst = 0;                 // particles at the start of each round
  int maxParticles = 400;

  Vec2 area{0};             // the box in which they start
  float direction = 90;     // degrees anticlockwise from the object's right
  float spread = 30;        // degrees, in all
  float lifetime = 1;       // seconds
  float speed = 2;          // units a second
  float size = 0.4F;        // the longer side, in units
  float stretch = 1;        // multiplies the width
  float variation = 0.25F;  // the share by which lifetime, speed and size differ either way

  float endSize = 1;           // multiplies the size by the end of a life
  float fade = 0.35F;          // the last share of a life, over which it fades out
  float gravity = 0;           // units a second squared, downward
  float drag = 0;              // the rate at which speed is lost, per second
  float spin = 0;              // degrees a second at most, either way; a spinning particle starts at any angle
  bool alignToMotion = false;  // flies foot first, like a drop
  float wobble = 0;            // units from side to side
  bool localSpace = false;     // what is in the air moves with the object

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin, phase;
    int sprite;
    Color color;
  };

  template <class Action>
  void ForAll(Action action) const;
  void Begin();
  void Advance();
  void EmitDue();
  /// The spread is divided into lanes, so that a burst is not lopsided.
  void Spawn(Vec2 worldPoint, int lane, int lanes);
  bool AllAreDone() const;

  std::vector<Particle> particles;
  bool emitting = false;
  bool hasPlayed = false;
  bool needsWarming = false;
  float roundTime = 0;
  float owed = 0;  // the part of a particle that the rate has earned so far
};

}  // namespace lumo

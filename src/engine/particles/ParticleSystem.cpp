/*
 * Simulates and draws the particles of one effect in fixed frame steps. OnLateUpdate runs Advance,
 * which emits what is due through EmitDue, Emit and Spawn, then moves and ages the particles and
 * removes the expired ones. Play, Stop and Clear reach the systems below through ForAll, while
 * Emit and EmitAt act on this one alone. Particles are kept in world space, or in the object's
 * space if localSpace is set, and Draw applies the matching transform.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Painter.h"
#include "engine/scene/Define.h"
#include "engine/system/Random.h"

namespace lumo {
namespace {

constexpr float kGrowTime = 0.08F;  // seconds in which a new particle pops up to its size
constexpr float kWobbleRate = 3;    // radians a second

struct ParticleRandom : RandomGenerator {};

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

}  // namespace

LUMO_DEFINE(ParticleSystem);

template <class Action>
void ParticleSystem::ForAll(Action action) const {
  for (const Ref<ParticleSystem>& system : GetNode().GetAllInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play() {
  ForAll([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForAll([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
  ForAll([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(GetNode().Position(), i, count);
}

void ParticleSystem::EmitAt(Vec2 worldPoint) { Spawn(worldPoint, 0, 1); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

// Nothing is emitted before the frame's end, so that a new effect can still be moved and set up.
void ParticleSystem::Begin() {
  // Playing again while emitting changes nothing, so the round and its burst don't restart.
  if (emitting || !IsActiveAndEnabled()) return;
  emitting = true;
  needsWarming = prewarm;
  roundTime = 0;
  owed = 0;
}

void ParticleSystem::OnLateUpdate() {
  // Runs one lifetime of steps in a single frame, so the first picture already shows particles of
  // all ages.
  if (std::exchange(needsWarming, false)) {
    for (int frame = 0; static_cast<float>(frame) * kFrameTime < lifetime; ++frame) Advance();
  }
  // Noted before the step, because a short round can end within it. Without this flag, a system
  // that has not yet started would count as done and destroy its object.
  hasPlayed |= IsPlaying();
  Advance();
  if (destroyWhenDone && hasPlayed && !IsPlaying() && AllAreDone()) GetNode().Destroy();
}

void ParticleSystem::Advance() {
  if (emitting) EmitDue();
  if (particles.empty()) return;
  // Exponential decay never reverses the motion, however large the drag: a drag of 1 leaves about
  // 37% of the speed after a second.
  const float keptSpeed = std::exp(-drag * kFrameTime);
  for (Particle& particle : particles) {
    particle.age += kFrameTime;
    particle.velocity = (particle.velocity - Vec2(0, gravity * kFrameTime)) * keptSpeed;
    particle.position += particle.velocity * kFrameTime;
    particle.angle += particle.spin * kFrameTime;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue() {
  // The time is exactly 0 only at the start of a round, which is why the end of a round resets it
  // rather than subtracting the duration.
  if (roundTime == 0) Emit(burst);
  owed += std::max(rate, 0.0F) * kFrameTime;
  Emit(static_cast<int>(owed));
  // Keeps the fraction for later frames. If a frame earns 0.4 of a particle, the sum goes 0.4,
  // 0.8, 1.2: the third frame emits one and keeps 0.2.
  owed -= std::floor(owed);
  roundTime += kFrameTime;
  if (roundTime >= duration) {
    roundTime = 0;
    emitting = looping;
  }
}

void ParticleSystem::Spawn(Vec2 worldPoint, int lane, int lanes) {
  if (ParticleCount() >= maxParticles || !IsActiveAndEnabled()) return;
  RandomGenerator& random = Service<ParticleRandom>();
  const auto within = [&](float span) { return random.Range(-0.5F, 0.5F) * span; };
  // A variation of 0.25 gives a factor between 0.75 and 1.25.
  const auto varied = [&](float value) { return value * (1 + within(2 * variation)); };

  const Node& node = GetNode();
  Affine emitter = localSpace ? Affine{} : Affine::Flattened(node.Matrix());
  emitter.origin = localSpace ? Vec2(node.ToLocal(Vec3(worldPoint, node.Position().z))) : worldPoint;
  // With 4 lanes and a spread of 40 degrees, lane 0 covers -20 to -10 degrees from the direction,
  // and a random place is picked within it.
  const float across = (static_cast<float>(lane) + random.Value()) / static_cast<float>(lanes);
  const Vec2 heading = Heading(direction + (across - 0.5F) * spread);
  particles.push_back({
      .position = emitter * Vec2{within(area.x), within(area.y)},
      .velocity = emitter.Direction(heading) * varied(speed),
      .age = 0,
      .lifetime = varied(lifetime),
      .size = varied(size) * glm::length(emitter.y),
      .angle = spin == 0 ? 0 : within(360),
      .spin = within(2 * spin),
      .phase = within(2 * kPi),
      .sprite = random.Range(0, static_cast<int>(sprites.size())),
      .color = colors.empty() ? kWhite : random.Pick(colors),
  });
}

bool ParticleSystem::AllAreDone() const {
  bool done = true;
  ForAll([&](const ParticleSystem& system) { done &= !system.IsPlaying(); });
  return done;
}

void ParticleSystem::Draw(Painter& painter) const {
  const Affine toWorld = localSpace ? Affine::Flattened(GetNode().Matrix()) : Affine{};
  for (const Particle& particle : particles) {
    // The sprite list may have shrunk since the particle was made; an index past its end draws the
    // disc.
    const bool plain = particle.sprite >= std::ssize(sprites);
    const Sprite& sprite = plain ? Painter::Disc() : sprites[particle.sprite];
    const float life = particle.age / particle.lifetime;
    // Two factors: the change towards endSize over the whole life, and the quick growth after
    // birth. With an endSize of 0.5, half a life gives 0.75 of the size.
    const float across = particle.size * Lerp(1, endSize, life) * Clamp01(particle.age / kGrowTime);
    const float scale = across / (plain ? 1 : std::max(sprite.Size().x, sprite.Size().y));
    const bool aligned = alignToMotion && particle.velocity != Vec2(0);
    const Vec2 up = aligned ? -glm::normalize(particle.velocity) : Heading(particle.angle + 90);
    // Subtracting the sine of the phase makes the shift 0 at birth, so a particle starts where it
    // was emitted.
    const float aside = wobble * (std::sin(particle.phase + particle.age * kWobbleRate) - std::sin(particle.phase));
    // With a fade of 0.35 a particle is opaque until 0.65 of its life, then thins out evenly to
    // nothing.
    const float opacity = fade > 0 ? Clamp01((1 - life) / fade) : 1;

    painter.SetSpace(toWorld *
                     Affine{Vec2(up.y, -up.x) * scale * stretch, up * scale, particle.position + Vec2(aside, 0)});
    painter.DrawSprite(sprite, sprite.Bounds(), color * particle.color * kWhite.WithAlpha(opacity));
  }
}

}  // namespace lumo

/*
 * Moves, emits and draws the particles of an emitter. A run is started by StartRun; each Animate
 * then ages the living particles, adds new ones while the run lasts, and returns whether the
 * effect is still playing. Particles are kept in the emitter's space if they follow it and in
 * world space if not, and BirthScale and ToWorld hide that difference from the rest of the code.
 */
#include "engine/anim/ParticleEffect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/anim/ParticleShapes.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

// For each effect; Emit drops what would go beyond it.
constexpr int kMaxParticles = 400;
// The shade of a face at right angles to the light; one turned straight towards it gets 1.
constexpr float kMeshAmbientLight = 0.72f;

/// Gives each effect a seed of its own, the same in every run.
struct ParticleSeeds {
    std::mt19937 next;
};

/// A draw list has neither light nor a depth buffer, so the triangles are shaded here and those that face away are
/// left out. `placement` leads to the world, in which the viewer looks along `viewForward`.
void DrawMesh(DrawList& list, const Mesh& mesh, const Mat4& placement, Color tint, Vec3 viewForward) {
    // The light comes from above, a little to the left and from the viewer's side, and so turns
    // with the view.
    const Vec3 toLight = glm::normalize(list.viewUp * 0.7f - list.viewRight * 0.3f - viewForward);
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corner = [&](int i) { return Vec3(placement * Vec4(mesh.positions[mesh.indices[first + i]], 1)); };
        const std::array corners{corner(0), corner(1), corner(2)};
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        // Also drops triangles without area: their normal is zero and could not be normalized
        // below.
        if (glm::dot(normal, viewForward) >= 0) {
            continue;
        }
        const float light = Lerp(kMeshAmbientLight, 1.0f, glm::dot(glm::normalize(normal), toLight));
        // The first corner's color serves for the whole triangle.
        const Color color = mesh.colors.empty() ? tint : tint * mesh.colors[mesh.indices[first]];
        for (const Vec3& position : corners) {
            // Corners are not shared between triangles, as each triangle has a shade of its own.
            indices.push_back(static_cast<uint32_t>(vertices.size()));
            vertices.push_back({.position = position, .color = color.Shaded(light)});
        }
    }
    list.Triangles(vertices, indices);
}

} // namespace

ParticleEffect::ParticleEffect(ParticleSettings initialSettings)
    : settings(std::move(initialSettings)), chance_(Service<ParticleSeeds>().next()) {}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : GetObject().GetAllInChildren<ParticleEffect>()) {
        effect->StartRun();
    }
}

// Only ends the emission; particles already in the air live out their time.
void ParticleEffect::Stop() {
    for (ParticleEffect* effect : GetObject().GetAllInChildren<ParticleEffect>()) {
        effect->emitting_ = false;
    }
}

void ParticleEffect::OnEnable() {
    if (settings.playsWhenEnabled) {
        StartRun();
    }
    AnimationRoster<ParticleEffect>::Add(*this);
}

// Unlike Stop, this removes the living particles at once.
void ParticleEffect::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

void ParticleEffect::StartRun() {
    // A loop that is already running goes on undisturbed, while a single run starts over, with a
    // new burst.
    if (emitting_ && settings.loops) {
        return;
    }
    emitting_ = true;
    burstIsDue_ = true;
    runTime_ = 0;
    // The first step then counts no distance, so an emitter moved between runs leaves no trail
    // across the gap.
    lastPosition_.reset();
    AnimationRoster<ParticleEffect>::Add(*this);
}

bool ParticleEffect::Animate(float seconds) {
    // Moving comes first, so new particles start at age 0 and stay at their birthplace until the
    // next step.
    Move(seconds);
    if (emitting_) {
        ContinueRun(seconds);
    }
    return IsPlaying();
}

void ParticleEffect::Move(float seconds) {
    const Vec3 fall = settings.gravity * (seconds * BirthScale());
    // Exponential, so that the loss does not depend on the step length: drag 2 keeps about 0.37 of
    // the speed over half a second, in one step or in ten.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + fall;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::ContinueRun(float seconds) {
    const Vec3 position = GetObject().Position();
    // Fractions carry over. At a rate of 10 and steps of 0.016 seconds, each step owes 0.16, so
    // the seventh emits a particle and keeps 0.12.
    owed_ +=
        settings.rate * seconds + settings.rateOverDistance * glm::distance(position, lastPosition_.value_or(position));
    lastPosition_ = position;
    const float due = std::floor(owed_);
    owed_ -= due;
    Emit(static_cast<int>(due) + (std::exchange(burstIsDue_, false) ? settings.burst : 0));

    runTime_ += seconds;
    // Checked after emitting, so even a run shorter than one step gives its burst. A loop has its
    // next burst in the following step.
    if (runTime_ >= settings.duration) {
        runTime_ = 0;
        emitting_ = settings.loops;
        burstIsDue_ = true;
    }
}

void ParticleEffect::Emit(int count) {
    // With 390 alive and 30 wanted, 10 are made; the other 20 are not owed later.
    count = std::min(count, kMaxParticles - static_cast<int>(particles_.size()));
    const Mat4 birth = settings.followsEmitter ? Mat4(1) : GetObject().WorldMatrix();
    // Without spin, particles start upright; with it, at a random angle.
    const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
    for (int i = 0; i < count; ++i) {
        const Between across{-0.5f, 0.5f};
        const Vec3 place = settings.area * Vec3{Pick(across), Pick(across), Pick(across)};
        // Not normalized again, so a flat effect slows the particles whose direction pointed
        // mostly along z.
        const Vec3 direction = PickDirection() * Vec3(1, 1, settings.flat ? 0 : 1);
        // The members are initialized in this order, and so are their random draws; moving one
        // changes the particles that follow. The matrix already scales position (w = 1) and
        // velocity (w = 0, without the translation), but size needs BirthScale.
        particles_.push_back(
            {.position = birth * Vec4(place, 1),
             .velocity = birth * Vec4(direction * Pick(settings.speed), 0),
             .color = settings.colors.empty() ? kWhite : settings.colors[chance_() % settings.colors.size()],
             .size = Pick(settings.size) * BirthScale(),
             .angle = spins ? Pick({0, 360}) : 0,
             .spin = Pick(settings.spin),
             .lifetime = Pick(settings.lifetime),
             .age = 0});
    }
}

Vec3 ParticleEffect::PickDirection() {
    // An even height along the axis is an even spread over the cap of the sphere.
    const float along = Pick({std::cos(glm::radians(settings.spread)), 1});
    // Rounding could take the difference just below zero, where the root is not a number.
    const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = Pick({0, 2 * kPi});
    // The direction is made around the up axis and then turned onto the one in the settings.
    return Quat(kUp, Normalized(settings.direction)) * Vec3(aside * std::cos(turn), along, aside * std::sin(turn));
}

// Takes a draw even when both ends are equal, so narrowing a range does not shift the draws after
// it.
float ParticleEffect::Pick(Between range) {
    return Lerp(range.min, range.max, static_cast<float>(chance_()) / static_cast<float>(std::minstd_rand::max()));
}

// The x axis stands for all three. Particles that follow the emitter get their scale from ToWorld
// instead.
float ParticleEffect::BirthScale() const {
    return settings.followsEmitter ? 1 : std::abs(GetObject().WorldScale().x);
}

// The counterpart of the birth matrix in Emit: the emitter's transform is applied either there or
// here, as applying both would count it twice.
Mat4 ParticleEffect::ToWorld() const {
    return settings.followsEmitter ? GetObject().WorldMatrix() : Mat4(1);
}

Bounds ParticleEffect::DrawnBounds() const {
    Bounds bounds;
    for (const Bounds& particle : DrawnParticles())
        bounds.Include(particle);
    return bounds;
}

std::vector<Bounds> ParticleEffect::DrawnParticles() const {
    const Mat4 toWorld = ToWorld();
    // The length of the first column is the scale along x, or 1 for particles kept in world space.
    const float scale = glm::length(Vec3(toWorld[0]));
    std::vector<Bounds> drawn;
    drawn.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        const Vec3 position = toWorld * Vec4(particle.position, 1);
        const Vec3 half(particle.size * scale * settings.sizeOverLife.At(particle.age / particle.lifetime) / 2);
        drawn.push_back({position - half, position + half});
    }
    return drawn;
}

void ParticleEffect::Draw(DrawList& list) {
    if (particles_.empty()) {
        return;
    }
    const Mat4 toWorld = ToWorld();
    const float scale = glm::length(Vec3(toWorld[0]));
    // The order matters: right (1, 0, 0) and up (0, 1, 0) give forward (0, 0, 1). Swapped,
    // DrawMesh would keep the faces that point away.
    const Vec3 viewForward = glm::cross(list.viewRight, list.viewUp);
    const Quat facingViewer = LookRotation(viewForward, list.viewUp);
    list.SetBlend(settings.additive ? Blend::Additive : Blend::Alpha);
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const Vec4 tint = settings.colorOverLife.At(life);
        const Color color = particle.color * Color{tint.r, tint.g, tint.b, tint.a * settings.alpha};
        const Vec3 position = toWorld * Vec4(particle.position, 1);
        const Vec3 size(particle.size * scale * settings.sizeOverLife.At(life));
        if (settings.mesh) {
            // A mesh turns about two axes at different rates, 60 degrees about one for 100 about
            // the other; a sprite turns only in the plane facing the viewer.
            const Quat tumble = Euler(particle.angle * 0.6f, particle.angle, 0);
            DrawMesh(list, *settings.mesh, Compose(position, tumble, size), color, viewForward);
            continue;
        }
        list.SetTransform(Compose(position, facingViewer * Euler(0, 0, particle.angle), size));
        const Rect unitSquare{{-0.5f, -0.5f}, {0.5f, 0.5f}};
        if (settings.sprite) {
            list.Quad(unitSquare, color, settings.sprite->texture, settings.sprite->uv);
        } else {
            list.Quad(unitSquare, color, TextureOf(settings.shape));
        }
    }
}

} // namespace Engine

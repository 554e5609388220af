/*
 * Draws one frame of the world with SDL: OnDraw clears the target, builds view_ from the main
 * camera, then collects, sorts and draws the items. Sprites go out as cached pictures where they
 * can and otherwise as triangles. Those triangles and the particles gather in shapes_, while quads
 * and pictures are drawn apart from it. To keep the sorted order across both, waiting shapes are
 * flushed before a quad, and the picture cache is handed the same flush. The caches outlive the
 * frame and are tended at the end of OnDraw.
 */
#include "platform/render/sdl/renderer.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/draw_pose.h"
#include "platform/render/particle_styles.h"
#include "platform/render/particle_system.h"
#include "platform/render/quad_renderer.h"
#include "platform/render/quality.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kParticleSegments = 8;
constexpr int kCacheSweepFrames = 600;
// Of each frame after the first, spent on shapes ahead of their drawing.
constexpr double kGeometryAheadSeconds = 0.002;
constexpr float kMostShear = 1e-3f; // of the axes' scales, for a turned picture
constexpr float kScaleSteps = 256;  // a turned picture's scales are whole 256ths of a pixel

// A flip negates the x scale, so it mirrors about the object's own origin, before the turn and the
// move.
Affine2 LocalToScreen(const View& view, const DrawPose& pose, bool flipX) {
    const Vec2 scale{flipX ? -pose.scale.x : pose.scale.x, pose.scale.y};
    return view.WorldToScreen(pose.z) * Affine2::Trs(pose.position, pose.rotation, scale);
}

// DrawQuad and DrawSprite use the material and the sprite without a null check, so this filter has
// to run before them.
bool HasAnythingToDraw(const Drawable& d) {
    switch (d.kind()) {
    case DrawKind::Sprite:
        return static_cast<const SpriteRenderer&>(d).sprite != nullptr;
    case DrawKind::Quad:
        return static_cast<const QuadRenderer&>(d).material != nullptr;
    case DrawKind::Particles:
        return static_cast<const ParticleSystem&>(d).particleCount() > 0;
    }
    return false;
}

} // namespace

Renderer::Renderer(Engine& engine, SDL_Renderer* renderer)
    : engine_(engine), sdl_(renderer), quads_(renderer), textures_(renderer), pictures_(renderer) {}

void Renderer::OnDraw(float alpha) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    Camera* camera = Camera::Main(engine_);
    const Color clear = camera ? camera->backgroundColor : Color{0, 0, 0, 255};
    SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(sdl_);
    // Reset before the early return, so a frame without a camera reports zero rather than the last
    // frame's counts.
    drawn_ = 0;
    triangles_ = 0;
    if (camera == nullptr || width <= 0 || height <= 0) {
        return;
    }
    // Set before View::Of reads the camera below.
    camera->aspect = static_cast<float>(width) / static_cast<float>(height);
    if (quality_ != QualitySettings::Generation()) {
        quality_ = QualitySettings::Generation();
        pictures_.Clear(); // painted with the edges of the old level
    }
    painter_.SetSmoothEdges(QualitySettings::SmoothEdges());
    const DrawPose eye = PoseForDrawing(camera->gameObject(), alpha);
    const Vec2 shake = ShakeOffset();
    // The shake moves the view's eye; the camera's object keeps its own position.
    view_ = View::Of(*camera, {eye.position.x + shake.x, eye.position.y + shake.y, eye.z},
                     static_cast<float>(width), static_cast<float>(height));
    painter_.SetScreen({view_.width, view_.height});
    Collect();
    // std::sort does not keep equal elements in order, so the sequence breaks ties: two items of
    // order 5 collected as 3 and 7 are drawn 3 first, in every frame.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Item& item : items_) {
        switch (item.drawable->kind()) {
        case DrawKind::Sprite:
            DrawSprite(static_cast<SpriteRenderer&>(*item.drawable), alpha);
            break;
        case DrawKind::Quad:
            DrawQuad(static_cast<QuadRenderer&>(*item.drawable), alpha);
            break;
        case DrawKind::Particles:
            DrawParticles(static_cast<ParticleSystem&>(*item.drawable), alpha);
            break;
        }
    }
    // Sends out what the last items left in the batch; without it they would miss this frame.
    FlushShapes();
    pictures_.EndFrame();
    if (++drawnFrames_ > 1) {
        geometry_.MakeAhead(kGeometryAheadSeconds);
    }
    if (engine_.time().frameCount % kCacheSweepFrames == 0) {
        geometry_.DropUnused();
        textures_.DropUnused();
        quads_.DropUnused();
    }
}

void Renderer::Collect() {
    items_.clear();
    for (Drawable* d : Drawable::Live()) {
        if (&d->engine() != &engine_) {
            continue; // a test may run two engines side by side
        }
        // Counts the items kept so far, so skipped drawables leave no gaps.
        const int sequence = static_cast<int>(items_.size());
        if (HasAnythingToDraw(*d) && QualitySettings::Draws(d->minimumQuality)) {
            items_.push_back({d->sortingOrder, sequence, d});
        }
    }
}

Renderer::ScreenRect Renderer::ScreenBounds(const std::shared_ptr<const Sprite>& sprite,
                                            const Affine2& toScreen) {
    const SpriteBounds& b = geometry_.Bounds(sprite);
    // Starts inside out, so the first corner replaces both ends. All four corners are needed
    // because a turn can make any of them the outermost.
    ScreenRect r{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner : {b.min, Vec2{b.max.x, b.min.y}, b.max, Vec2{b.min.x, b.max.y}}) {
        const Vec2 p = toScreen.Apply(corner);
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

void Renderer::DrawSprite(SpriteRenderer& renderer, float alpha) {
    const DrawPose pose = PoseForDrawing(renderer.gameObject(), alpha);
    if (!view_.Sees(pose.z)) {
        return;
    }
    const Affine2 placed = LocalToScreen(view_, pose, renderer.flipX);
    // The width applies first, along the sprite's own x axis: at 0.5 a turned bar becomes half as
    // long, not squashed across the screen.
    const Affine2 toScreen = placed * Affine2{renderer.width, 0, 0, 1, 0, 0};
    const ScreenRect bounds = ScreenBounds(renderer.sprite, toScreen);
    if (bounds.max.x < 0 || bounds.max.y < 0 || bounds.min.x > view_.width ||
        bounds.min.y > view_.height) {
        return;
    }
    ++drawn_;
    // Pictures get the transform without the width, which is applied at the copy; painting needs
    // it already inside toScreen.
    const bool pictured =
        placed.Upright() ? DrawPicture(renderer, placed, 0) : DrawTurnedPicture(renderer, placed);
    if (!pictured) {
        PaintSprite(shapes_, renderer, toScreen);
    }
}

// A graphics card (where pictures are premultiplied, one texture each) turns a copy at no cost,
// so there a turned drawing is the picture of it upright, turned as it is copied. The turn and
// the axes' scales are read off the transform; one that also shears is painted. SDL's software
// renderer turns a copy pixel by pixel into a new surface, slower than painting the drawing.
bool Renderer::DrawTurnedPicture(const SpriteRenderer& renderer, const Affine2& placed) {
    // The length of the x axis on the screen. Zero leaves no direction to read a turn from and
    // would divide by zero below.
    const float across = std::hypot(placed.a, placed.b);
    if (!pictures_.premultiplied() || across == 0) {
        return false;
    }
    const float cs = placed.a / across, sn = placed.b / across;
    // The y axis measured across and along the turned x axis. With a=0, b=2, c=-3, d=0, across is
    // 2, along is 3 and shear is 0: a quarter turn with scales 2 and 3. A mirrored drawing gives a
    // negative along.
    const float along = placed.d * cs - placed.c * sn;
    const float shear = placed.c * cs + placed.d * sn;
    if (std::fabs(shear) > kMostShear * (across + std::fabs(along))) {
        return false;
    }
    // Read off a turn, the scales wobble in their last bits; rounded, they name one picture.
    const auto steady = [](float scale) { return std::round(scale * kScaleSteps) / kScaleSteps; };
    // A scale of 100.001 becomes 25600/256 = 100, so the key stays equal from frame to frame while
    // the object turns.
    const Affine2 upright{steady(across), 0, 0, steady(along), placed.tx, placed.ty};
    return DrawPicture(renderer, upright, std::atan2(sn, cs) / kDegToRad);
}

// The picture is of the drawing at its full width, narrowed and turned as it is copied.
bool Renderer::DrawPicture(const SpriteRenderer& renderer, const Affine2& placed, float degrees) {
    // Position, width and turn are left out of the key, so a sprite that moves, narrows or spins
    // can keep using one picture. A new scale or colour needs another.
    const PictureKey key{renderer.sprite.get(), {placed.a, placed.d}, renderer.color};
    const ScreenRect bounds = ScreenBounds(renderer.sprite, placed);
    return pictures_.Draw(
        key, renderer.sprite, PictureBox::Around(bounds.min, bounds.max),
        PicturePlacement{{placed.tx, placed.ty}, renderer.width, degrees},
        [&](GeometryBatch& batch, Vec2 shift) {
            // The shift is in pixels, so it is added to the translation alone and the shapes keep
            // their size.
            Affine2 moved = placed;
            moved.tx += shift.x;
            moved.ty += shift.y;
            PaintSprite(batch, renderer, moved);
        },
        [this] { FlushShapes(); });
}

void Renderer::PaintSprite(GeometryBatch& batch, const SpriteRenderer& renderer,
                           const Affine2& toScreen) {
    const auto& shapes = renderer.sprite->shapes;
    for (size_t i = 0; i < shapes.size(); ++i) {
        painter_.Paint(batch, shapes[i], geometry_.Shape(renderer.sprite, i, toScreen.Upright()),
                       toScreen, renderer.color);
    }
}

void Renderer::DrawQuad(QuadRenderer& quad, float alpha) {
    const DrawPose pose = PoseForDrawing(quad.gameObject(), alpha);
    const auto texture = quad.material->SharedTexture(kMainTexture);
    SDL_Texture* sdlTexture = textures_.Get(texture);
    if (!view_.Sees(pose.z) || sdlTexture == nullptr) {
        return;
    }
    // Shapes sorted before this quad must reach SDL first, or they would end up on top of it.
    FlushShapes();
    triangles_ += quads_.Paint(texture, sdlTexture, quad, LocalToScreen(view_, pose, false));
    ++drawn_;
}

void Renderer::DrawParticles(ParticleSystem& particles, float alpha) {
    const DrawPose pose = PoseForDrawing(particles.gameObject(), alpha);
    if (!view_.Sees(pose.z)) {
        return;
    }
    // Particle positions are taken as world positions: the system's pose gives the depth, and its
    // own place and turn do not move them.
    const Affine2 toScreen = view_.WorldToScreen(pose.z);
    const float pixels = toScreen.MeanScale();
    const ParticleLook& look = LookOf(particles.style);
    Vec2 points[kParticleSegments];
    for (int i = 0; i < particles.particleCount(); ++i) {
        const Particle& p = particles.ParticleAt(i);
        // A lifetime of zero counts as fully aged, which avoids the division.
        const float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        // Size 0.2, endSize 0.5 and t 0.5 at 100 pixels a unit give 0.5 * 0.2 * 0.75 * 100 = 7.5
        // pixels.
        const float radius = 0.5f * p.size * (1 + (look.endSize - 1) * t) * pixels;
        const Vec2 centre = toScreen.Apply(p.position);
        const Color color = ParticleColor(look, p);
        const bool sparkle = look.shape == ParticleShape::Sparkle;
        // A sparkle is a square turned by its spin; other shapes are octagons that ignore it.
        const int count = sparkle ? 4 : kParticleSegments;
        for (int k = 0; k < count; ++k) {
            const float angle = (sparkle ? p.spin * kDegToRad : 0) +
                                6.2831853f * static_cast<float>(k) / static_cast<float>(count);
            points[k] = centre + Vec2{std::cos(angle) * radius, std::sin(angle) * radius};
        }
        shapes_.AddConvex(points, count, color);
    }
    ++drawn_;
}

void Renderer::FlushShapes() {
    // Counted before the flush, while the indices are still in the batch.
    triangles_ += shapes_.IndexCount() / 3;
    shapes_.Flush(sdl_);
}

// geometry_ stays, since its triangles and columns are plain data that hold no SDL texture.
void Renderer::DropTextures() {
    textures_.Clear();
    quads_.Clear();
    pictures_.Clear();
}

void Renderer::Shake() {
    // A call during a shake starts it again at full strength.
    shakeStart_ = engine_.time().realtimeSinceStartup;
}

// A few quick swings that die away; real time, so the shake is felt during a pause as well.
Vec2 Renderer::ShakeOffset() const {
    constexpr double kSeconds = 0.25;
    constexpr float kAmplitude = 0.15f; // metres
    constexpr float kSwingsPerSecond = 28;
    const double age = engine_.time().realtimeSinceStartup - shakeStart_;
    if (shakeStart_ < 0 || age >= kSeconds) {
        return {};
    }
    // Falls evenly from 1 to 0: at 0.125 seconds it is 0.5, so x swings at most 0.075 metres.
    const float fade = static_cast<float>(1 - age / kSeconds);
    const float phase = static_cast<float>(age) * kSwingsPerSecond * 2 * 3.14159265f;
    // The vertical swing is smaller and runs at 1.3 times the pace, so the view does not slide
    // back and forth on one line.
    return {kAmplitude * fade * std::sin(phase), kAmplitude * fade * 0.6f * std::cos(phase * 1.3f)};
}

} // namespace engine

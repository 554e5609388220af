/*
 * Draws the same shapes through a picture cache and straight onto an in-memory canvas, then checks
 * the pixels and whether a copy was made. DrawFrame is one whole frame: clear, offer the drawing
 * to the cache, paint it if no picture was copied, flush, and end the cache's frame. The tests
 * repeat that frame with a steady key, a changing key or a narrowed placement, and look at the
 * result of the last frame or of each one.
 */
#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/picture_cache.h"
#include "platform/render/sdl/shape_painter.h"

#include "software_canvas.h"
#include "support/sprite_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using engine::Color;
using engine::Vec2;
using testing_support::Circle;

// Opaque, because SoftwareCanvas::At reports alpha 255 for each pixel and the narrowing test
// compares whole colours with this one.
constexpr Color kBackground{90, 140, 60, 255};
// Enough equal frames for the cache to have made its picture by the last one. Which earlier frame
// makes it is left open.
constexpr int kFrames = 12;

using Drawing = std::function<void(engine::ShapePainter&, engine::GeometryBatch&, Vec2)>;

// Draws one frame through `cache` (or straight, without one); true when a picture was copied.
bool DrawFrame(testing_support::SoftwareCanvas& canvas, engine::PictureCache* cache,
               const engine::PictureKey& key, const Drawing& drawing,
               const engine::PicturePlacement& placement = {}) {
    canvas.Clear(kBackground);
    engine::ShapePainter painter;
    engine::GeometryBatch batch;
    // The drawing must honour both arguments, since the cache may have it painted into another
    // batch and moved by a shift. Painting straight uses the frame's own batch and a zero shift.
    const auto paint = [&](engine::GeometryBatch& into, Vec2 shift) {
        drawing(painter, into, shift);
    };
    // A null cache ends the condition early, so the frame is painted. The box has to enclose all
    // that a drawing covers: the glow, of radius 48 around (100, 70), spans y 22 to 118, inside
    // the box's 20 to 120.
    const bool pictured =
        cache != nullptr && cache->Draw(key, {}, engine::PictureBox::Around({20, 20}, {180, 120}),
                                        placement, paint, [&] { batch.Flush(canvas.renderer()); });
    if (!pictured) {
        paint(batch, {});
    }
    batch.Flush(canvas.renderer());
    if (cache != nullptr) {
        cache->EndFrame();
    }
    return pictured;
}

// A steady drawing becomes a picture that shows what painting it shows: translucent layers of
// one colour (a glow), a translucent panel with an outline of another colour, opaque shapes.
TEST(PictureCache, ASteadyDrawingIsCopiedAsThePictureItsPaintingMakes) {
    const Drawing glow = [](engine::ShapePainter& p, engine::GeometryBatch& b, Vec2 shift) {
        const engine::Affine2 m{1, 0, 0, -1, 100 + shift.x, 70 + shift.y};
        // Largest circle first, so the smaller ones blend over it: between radius 24 and 36 a
        // pixel takes two layers, and inside 24 the opaque one hides both.
        for (const auto& [radius, alpha] : {std::pair{48.0f, 40}, {36.0f, 70}, {24.0f, 255}}) {
            p.Paint(b, Circle({}, radius, {250, 240, 200, static_cast<uint8_t>(alpha)}), {}, m, {});
        }
    };
    const Drawing panel = [](engine::ShapePainter& p, engine::GeometryBatch& b, Vec2 shift) {
        p.PaintRoundedRect(b, Vec2{30.5f, 30.25f} + shift, Vec2{170, 110} + shift, 20,
                           {30, 40, 50, 160}, {255, 255, 255, 90}, 4);
    };
    const Drawing opaque = [](engine::ShapePainter& p, engine::GeometryBatch& b, Vec2 shift) {
        p.PaintRoundedRect(b, Vec2{30, 30} + shift, Vec2{170, 110} + shift, 12, {200, 60, 60, 255},
                           {20, 20, 20, 255}, 6);
    };
    for (const Drawing& drawing : {glow, panel, opaque}) {
        testing_support::SoftwareCanvas direct(200, 140), pictured(200, 140);
        // A new cache for each drawing, because all three use the same key. Declared after the
        // canvases, it is destroyed while its renderer still exists.
        engine::PictureCache cache(pictured.renderer());
        const engine::PictureKey key{nullptr, {1, 1}};
        DrawFrame(direct, nullptr, key, drawing);
        bool copied = false;
        for (int frame = 0; frame < kFrames; ++frame) {
            copied = DrawFrame(pictured, &cache, key, drawing);
        }
        // Without this the comparison would prove nothing: an uncopied frame is painted just as
        // the direct one is.
        ASSERT_TRUE(copied);
        int worst = 0;
        for (int y = 0; y < direct.height(); ++y) {
            for (int x = 0; x < direct.width(); ++x) {
                worst = std::max(
                    worst, testing_support::ChannelDistance(direct.At(x, y), pictured.At(x, y)));
            }
        }
        EXPECT_LE(worst, 3);
    }
}

TEST(PictureCache, ADrawingThatKeepsChangingIsPaintedAndMakesNoPicture) {
    testing_support::SoftwareCanvas canvas(200, 140);
    engine::PictureCache cache(canvas.renderer());
    const Drawing bar = [](engine::ShapePainter& p, engine::GeometryBatch& b, Vec2 shift) {
        p.PaintRoundedRect(b, Vec2{30, 30} + shift, Vec2{170, 50} + shift, 8, {250, 200, 40, 255},
                           {}, 0);
    };
    for (int frame = 0; frame < 3 * kFrames; ++frame) {
        // The painted bar stays the same and only the key differs, from {0, 1} to {35, 1}, so it
        // is the key that tells the cache of a change.
        const engine::PictureKey growing{nullptr, {static_cast<float>(frame), 1}};
        EXPECT_FALSE(DrawFrame(canvas, &cache, growing, bar));
    }
    EXPECT_EQ(cache.size(), 0u);
}

// A drawing narrowed about its origin, as one turning on its edge, is copied from its full-width
// picture: squeezed to the width it has, and mirrored once it has turned past its edge.
TEST(PictureCache, ANarrowedDrawingIsCopiedFromItsFullWidthPicture) {
    constexpr Color kRed{220, 40, 40, 255}, kBlue{40, 60, 220, 255};
    constexpr Vec2 kOrigin{100, 70};
    const Drawing halves = [&](engine::ShapePainter& p, engine::GeometryBatch& b, Vec2 shift) {
        p.PaintRoundedRect(b, Vec2{30, 30} + shift, Vec2{98, 110} + shift, 6, kRed, {}, 0);
        p.PaintRoundedRect(b, Vec2{102, 30} + shift, Vec2{170, 110} + shift, 6, kBlue, {}, 0);
    };
    struct Case {
        float width;
        float redX, blueX; // where the middles of the halves land
    };
    // The red half spans x 30 to 98. At width 0.5 it lands on 65 to 99, so x 67 reads red; at -0.5
    // it lands on 101 to 135, so x 133 does.
    for (const Case c : {Case{0.5f, 67, 133}, Case{-0.5f, 133, 67}, Case{0.2f, 87, 113}}) {
        testing_support::SoftwareCanvas canvas(200, 140);
        engine::PictureCache cache(canvas.renderer());
        const engine::PictureKey key{nullptr, {1, 1}};
        bool copied = false;
        for (int frame = 0; frame < kFrames; ++frame) {
            copied = DrawFrame(canvas, &cache, key, halves, {kOrigin, c.width});
        }
        // A frame that is not copied is painted at full width, so the pixel checks below hold only
        // for a copied one.
        ASSERT_TRUE(copied) << c.width;
        const auto at = [&](float x) { return canvas.At(static_cast<int>(x), 70); };
        EXPECT_LE(testing_support::ChannelDistance(at(c.redX), kRed), 3) << c.width;
        EXPECT_LE(testing_support::ChannelDistance(at(c.blueX), kBlue), 3) << c.width;
        // The halves together reach 70 to either side of the origin. At width 0.5 that becomes 35,
        // and the background is read 3 pixels further out, at x 62 and 138.
        const float reach = 70 * std::fabs(c.width);
        EXPECT_EQ(at(kOrigin.x - reach - 3), kBackground) << "narrowed from the left, " << c.width;
        EXPECT_EQ(at(kOrigin.x + reach + 3), kBackground) << "and from the right, " << c.width;
    }
}

} // namespace

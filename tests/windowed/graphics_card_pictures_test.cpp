// On a graphics card a cached picture is one premultiplied texture, and a turned drawing is its
// upright picture turned as it is copied: both must show what painting the drawing shows.

#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/picture_cache.h"
#include "platform/render/sdl/shape_painter.h"

#include "support/sprite_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using engine::Affine2;
using engine::Color;
using engine::Vec2;
using testing_support::Circle;

constexpr int kWidth = 200, kHeight = 140;
constexpr int kFrames = 12; // past the frames a drawing must hold still to become a picture
// The middle of the window, and the point about which the drawing turns.
constexpr Vec2 kOrigin{100, 70};

using Drawing = std::function<void(engine::ShapePainter&, engine::GeometryBatch&, const Affine2&)>;

// A plain filled rectangle without an outline. Its centre is relative to the drawing's origin,
// with y upwards, since the matrices in Frame flip that axis.
engine::SpriteShape Box(Vec2 centre, Vec2 size, Color fill) {
    engine::SpriteShape shape;
    shape.kind = engine::ShapeKind::Rectangle;
    shape.offset = centre;
    shape.size = size;
    shape.fill = fill;
    return shape;
}

// Translucent shapes of several colours over one another, with smooth edges.
void Paint(engine::ShapePainter& p, engine::GeometryBatch& b, const Affine2& m) {
    p.SetSmoothEdges(true);
    p.Paint(b, Box({-20, 0}, {60, 30}, {200, 60, 60, 255}), {}, m, {});
    p.Paint(b, Circle({20, 5}, 28, {250, 240, 200, 110}, {30, 40, 200, 160}, 3), {}, m, {});
    p.Paint(b, Circle({-30, -10}, 12, {40, 200, 90, 200}), {}, m, {});
}

// Holds a hidden window and an OpenGL renderer for each test, and skips where there is no display
// or no such renderer.
class GraphicsCardPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            // Skipping leaves SetUp at once, but TearDown still runs, so it checks both pointers
            // for null.
            GTEST_SKIP() << "no display: run under xvfb-run";
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("pictures", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        // The driver is found by name, as its index depends on the SDL build; the loop ends with
        // the first renderer that could be made.
        for (int i = 0; i < SDL_GetNumRenderDrivers() && renderer_ == nullptr; ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0) {
                renderer_ = SDL_CreateRenderer(window_, i, 0);
            }
        }
        if (renderer_ == nullptr) {
            GTEST_SKIP() << "no OpenGL renderer here";
        }
        // SDL's draw blend mode starts as none, which would lay untextured translucent shapes down
        // as if opaque.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override {
        // The renderer draws into the window, so it goes first.
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // One frame, the drawing turned by `degrees` about kOrigin, through `cache` or painted.
    std::vector<Uint8> Frame(engine::PictureCache* cache, float degrees, bool& pictured) {
        // Every frame starts from the same opaque colour, so translucent parts mix with the same
        // background whether painted or copied.
        SDL_SetRenderDrawColor(renderer_, 70, 130, 200, 255);
        SDL_RenderClear(renderer_);
        engine::ShapePainter painter;
        engine::GeometryBatch batch;
        // Window y runs downwards, hence the -1. At 0 degrees the turned matrix below is the same
        // as this one.
        const Affine2 upright{1, 0, 0, -1, kOrigin.x, kOrigin.y};
        const Affine2 turned = Affine2::Trs(kOrigin, degrees, {1, -1});
        const engine::PictureKey key{nullptr, {1, -1}};
        // Paints the drawing upright, moved by the shift the cache asks for; the turn is left to
        // the copy, which gets the degrees through Draw.
        const auto paint = [&](engine::GeometryBatch& into, Vec2 shift) {
            Affine2 moved = upright;
            moved.tx += shift.x;
            moved.ty += shift.y;
            Paint(painter, into, moved);
        };
        // False without a cache, and also while the cache declines to draw. The box is the upright
        // drawing's room in window pixels: 70 either side of kOrigin and 50 above and below.
        pictured = cache != nullptr &&
                   cache->Draw(key, {}, engine::PictureBox::Around({30, 20}, {170, 120}),
                               {kOrigin, 1, degrees}, paint, [&] { batch.Flush(renderer_); });
        // Nothing came from the cache, so the turned drawing is painted here and each frame shows
        // it one way or the other.
        if (!pictured) {
            Paint(painter, batch, turned);
        }
        batch.Flush(renderer_);
        if (cache != nullptr) {
            cache->EndFrame();
        }
        // Four bytes a pixel, one per channel. The pixels are read without presenting, after the
        // last flush, while the frame is still in the render target.
        std::vector<Uint8> pixels(kWidth * kHeight * 4);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             kWidth * 4);
        return pixels;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(GraphicsCardPicturesTest, APictureShowsWhatPaintingShowsUprightAndTurned) {
    struct Case {
        float degrees;
        int mostOff;     // in any channel of any pixel
        double shareOff; // of the pixels more than 40 off, where the turned copy reads between
    };
    for (const Case c : {Case{0, 3, 0}, Case{30, 255, 0.01}, Case{-115, 255, 0.01}}) {
        // A new cache for each case: the key is the same throughout, so a shared one could bring
        // over a picture from the case before.
        engine::PictureCache cache(renderer_);
        ASSERT_TRUE(cache.premultiplied()) << "a graphics card lays premultiplied pictures";
        bool pictured = false;
        // With no cache the drawing is painted directly, which gives the reference.
        const std::vector<Uint8> painted = Frame(nullptr, c.degrees, pictured);
        std::vector<Uint8> copied;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Only the last frame's pixels and flag are kept; the earlier frames let the drawing
            // hold still.
            copied = Frame(&cache, c.degrees, pictured);
        }
        // Without this, a cache that never made a picture would pass, as painting would be
        // compared with painting.
        ASSERT_TRUE(pictured) << c.degrees;
        int worst = 0;
        long far = 0, total = 0;
        for (size_t i = 0; i < painted.size(); ++i) {
            const int off = std::abs(painted[i] - copied[i]);
            worst = std::max(worst, off);
            // Counts channel values but is divided by the 28000 pixels, so a share of 0.01 allows
            // 280 of them.
            far += off > 40 ? 1 : 0;
            total += off;
        }
        const double pixels = static_cast<double>(painted.size() / 4);
        // A limit of 255 excludes nothing, so the turned cases rest on the share and on the mean
        // below; the upright one allows 3.
        EXPECT_LE(worst, c.mostOff) << c.degrees;
        EXPECT_LE(static_cast<double>(far) / pixels, c.shareOff) << c.degrees;
        EXPECT_LT(static_cast<double>(total) / static_cast<double>(painted.size()), 1.0)
            << "on the whole the same picture, " << c.degrees;
    }
}

} // namespace

// On SDL's software renderer a batch drawn to the window goes straight into the window's
// pixels, and one drawn into a picture goes through SDL: the two must come out the same, or a
// drawing would change as it became a cached picture.

#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/software_triangles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Draws one pseudo-random batch of triangles twice with a single software renderer, first to a
// hidden window and then to a target texture, and requires every pixel to match in colour. The
// batch is filled once, so both passes get identical vertices and indices. Each pass clears, draws
// and reads back whatever target is current, so the window's pixels have to be read before the
// target is switched.
constexpr int kWidth = 320, kHeight = 200;

// Smooth-edged discs over a gradient of translucent triangles, as a frame's shapes are drawn.
void Fill(engine::GeometryBatch& batch) {
    // The fixed seed repeats the same shapes on each run of a build, so a mismatch can be
    // reproduced.
    std::mt19937 random(7);
    // Positions reach 20 pixels past each edge, so clipping can be exercised too.
    std::uniform_real_distribution<float> x(-20, kWidth + 20), y(-20, kHeight + 20);
    std::uniform_int_distribution<int> channel(0, 255);
    const auto byte = [&] { return static_cast<Uint8>(channel(random)); };
    for (int i = 0; i < 60; ++i) {
        // Odd triangles have two opaque corners, even ones a random alpha; the third corner's
        // alpha is random in both.
        const engine::Color c{byte(), byte(), byte(), static_cast<Uint8>(i % 2 ? 255 : byte())};
        const int a = batch.AddVertex({x(random), y(random)}, c);
        const int b = batch.AddVertex({x(random), y(random)}, c);
        const int d = batch.AddVertex({x(random), y(random)}, {byte(), byte(), byte(), byte()});
        batch.AddTriangle(a, b, d);
    }
    for (int disc = 0; disc < 8; ++disc) {
        const engine::Vec2 centre{x(random), y(random)};
        const float radius = 8 + static_cast<float>(disc) * 4;
        const engine::Color solid{byte(), byte(), byte(), 255};
        // Same colour with zero alpha: across the one-pixel rim only the opacity fades.
        const engine::Color clear{solid.r, solid.g, solid.b, 0};
        constexpr int kSegments = 28;
        const int first = batch.VertexCount();
        for (int i = 0; i < kSegments; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kSegments;
            const engine::Vec2 out{std::cos(angle), std::sin(angle)};
            batch.AddVertex(centre + out * radius, solid);
            batch.AddVertex(centre + out * (radius + 1), clear);
        }
        const int hub = batch.AddVertex(centre, solid);
        for (int i = 0; i < kSegments; ++i) {
            // Rim vertices lie in pairs, inner then outer, so inner ones are two apart. The modulo
            // closes the ring: at i = 27, a is first + 54 and b is first again.
            const int a = first + 2 * i, b = first + 2 * ((i + 1) % kSegments);
            batch.AddTriangle(hub, a, b);
            batch.AddTriangle(a, b, b + 1);
            batch.AddTriangle(a, b + 1, a + 1);
        }
    }
}

std::vector<Uint32> Drawn(SDL_Renderer* renderer, const engine::GeometryBatch& batch) {
    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    batch.Draw(renderer, 0, batch.IndexCount());
    std::vector<Uint32> pixels(kWidth * kHeight);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), kWidth * 4);
    for (Uint32& p : pixels) {
        // The top byte of RGB888 carries no colour and may differ between targets, so it is
        // dropped before comparing.
        p &= 0xffffff;
    }
    return pixels;
}

TEST(SoftwareWindowTrianglesTest, TheWindowAndAPictureShowTheSameTriangles) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("triangles", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    ASSERT_NE(picture, nullptr) << SDL_GetError();

    engine::GeometryBatch batch;
    Fill(batch);
    engine::SoftwareTarget target;
    // Confirms that the two passes take different paths; otherwise equal pixels would prove
    // nothing.
    EXPECT_TRUE(engine::FindSoftwareTarget(renderer, target)) << "drawn through SDL after all";
    const std::vector<Uint32> onWindow = Drawn(renderer, batch);
    SDL_SetRenderTarget(renderer, picture);
    EXPECT_FALSE(engine::FindSoftwareTarget(renderer, target)) << "a picture has no window";
    const std::vector<Uint32> inPicture = Drawn(renderer, batch);
    SDL_SetRenderTarget(renderer, nullptr);

    size_t differing = 0;
    for (size_t i = 0; i < onWindow.size(); ++i) {
        differing += onWindow[i] != inPicture[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u);
    // Index 32000 is column 0 of row 100. A picture left at the clear colour would have equal
    // pixels here and at index 0.
    EXPECT_NE(onWindow[0], onWindow[onWindow.size() / 2]) << "nothing drawn";

    // The texture goes first, because destroying the renderer also frees its textures.
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace

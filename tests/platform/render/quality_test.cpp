// The graphics quality level, as a player sees it: fewer particles on the lighter levels,
// what is marked for the richer levels left out, and shape edges that fade instead of step.

#include "platform/render/particle_system.h"
#include "platform/render/quality.h"
#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/renderer.h"
#include "platform/render/sdl/shape_painter.h"

#include "platform/render/camera.h"
#include "platform/render/sdl/software_canvas.h"
#include "platform/render/sprite_renderer.h"
#include "support/headless.h"

#include <gtest/gtest.h>

namespace {

using engine::QualitySettings;

class QualityTest : public ::testing::Test {
protected:
    ~QualityTest() override { QualitySettings::SetQualityLevel(QualitySettings::kHighest); }
};

TEST_F(QualityTest, TheLevelIsClampedAndEachChangeIsCounted) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kHighest) << "the default";
    const int generation = QualitySettings::Generation();
    QualitySettings::SetQualityLevel(-4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::SetQualityLevel(0);
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kHighest);
    EXPECT_EQ(QualitySettings::Generation(), generation + 2);
}

// A steady emitter and a burst at each level: a quarter of them at 0, all at 5, and a burst
// never vanishes altogether.
TEST_F(QualityTest, LighterLevelsMakeFewerParticles) {
    struct Case {
        int level;
        int steady, burst, single;
    };
    for (const Case& c : {Case{0, 25, 10, 1}, Case{3, 70, 28, 1}, Case{5, 100, 40, 1}}) {
        SCOPED_TRACE(c.level);
        QualitySettings::SetQualityLevel(c.level);
        testing_support::HeadlessEngine h;
        auto make = [&h](float rate, int burst) {
            auto& p = h.engine.activeScene()
                          .CreateObject("Emitter")
                          .AddComponent<engine::ParticleSystem>();
            p.rate = rate;
            p.burst = burst;
            p.lifetime = 10;
            return &p;
        };
        engine::ParticleSystem* steady = make(100, 0);
        engine::ParticleSystem* burst = make(0, 40);
        engine::ParticleSystem* single = make(0, 1);
        h.RunRealSeconds(1);
        EXPECT_NEAR(steady->particleCount(), c.steady, 2);
        EXPECT_EQ(burst->particleCount(), c.burst);
        EXPECT_EQ(single->particleCount(), c.single);
    }
}

constexpr engine::Color kBackground{10, 20, 30, 255};
constexpr engine::Color kPaint{240, 200, 40, 255};

// A square drawn by the world renderer through a camera, marked for level 3 and above.
TEST_F(QualityTest, WhatIsMarkedForRicherLevelsIsLeftOutBelowThem) {
    testing_support::SoftwareCanvas canvas(160, 90);
    testing_support::HeadlessEngine h;
    engine::Renderer renderer(h.engine, canvas.renderer());
    engine::SceneObject& eye = h.engine.activeScene().CreateObject("Eye");
    eye.tag = engine::kMainCameraTag;
    eye.localPosition = {0, 0, -10};
    eye.AddComponent<engine::Camera>().backgroundColor = kBackground;
    auto& square =
        h.engine.activeScene().CreateObject("Square").AddComponent<engine::SpriteRenderer>();
    auto sprite = std::make_shared<engine::Sprite>();
    engine::SpriteShape shape;
    shape.size = {2, 2};
    shape.fill = kPaint;
    sprite->shapes.push_back(shape);
    square.sprite = sprite;
    square.minimumQuality = 3;
    h.Frames(1);
    for (int level : {5, 3, 2, 0, 4}) {
        SCOPED_TRACE(level);
        QualitySettings::SetQualityLevel(level);
        renderer.OnDraw(1);
        const bool drawn = testing_support::ChannelDistance(canvas.At(80, 45), kPaint) < 8;
        EXPECT_EQ(drawn, level >= 3);
    }
}

// A circle's border: smooth edges blend the pixels just outside it between the paint and the
// background; without them every pixel is one or the other.
TEST_F(QualityTest, SmoothEdgesFadeTheBorders) {
    testing_support::SoftwareCanvas canvas(120, 120);
    engine::SpriteShape circle;
    circle.kind = engine::ShapeKind::Circle;
    circle.radius = 1;
    circle.fill = kPaint;
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        canvas.Clear(kBackground);
        engine::ShapePainter painter;
        painter.SetSmoothEdges(smooth);
        engine::GeometryBatch batch;
        painter.Paint(batch, circle, {}, {40, 0, 0, -40, 60, 60}, {});
        batch.Flush(canvas.renderer());
        int between = 0;
        for (int x = 0; x < canvas.width(); ++x) {
            for (int y = 0; y < canvas.height(); ++y) {
                const engine::Color c = canvas.At(x, y);
                if (testing_support::ChannelDistance(c, kBackground) > 8 &&
                    testing_support::ChannelDistance(c, kPaint) > 8) {
                    ++between;
                }
            }
        }
        if (smooth) {
            EXPECT_GT(between, 100) << "a ring of blended pixels around a 40 pixel circle";
        } else {
            EXPECT_EQ(between, 0);
        }
    }
}

} // namespace

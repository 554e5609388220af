// Whether the system has a device a GL driver could draw on, read from its device nodes: one of
// any known kind is enough, and a system with none has only GL drivers that draw on the CPU.

#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

struct DeviceCase {
    const char* node; // made under the test's root; none: an empty /dev
    bool directory;
    bool graphics;
};

void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << (c.node != nullptr ? c.node : "nothing");
}

class GraphicsDeviceTest : public ::testing::TestWithParam<DeviceCase> {
protected:
    GraphicsDeviceTest()
        : root(fs::temp_directory_path() / ("velmora-devices-" + std::to_string(::getpid()))) {
        fs::create_directories(root / "dev" / "input");
    }
    ~GraphicsDeviceTest() override { fs::remove_all(root); }

    fs::path root;
};

TEST_P(GraphicsDeviceTest, ANodeOfAnyGraphicsKindCounts) {
    const DeviceCase& c = GetParam();
    if (c.node != nullptr) {
        if (c.directory) {
            fs::create_directories(root / c.node);
        } else {
            std::ofstream(root / c.node).put('\n');
        }
    }
    EXPECT_EQ(engine::HasGraphicsDevice(root), c.graphics);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, GraphicsDeviceTest,
    ::testing::Values(DeviceCase{nullptr, false, false}, DeviceCase{"dev/dri", true, true},
                      DeviceCase{"dev/nvidiactl", false, true}, DeviceCase{"dev/dxg", false, true},
                      DeviceCase{"dev/mali0", false, true}, DeviceCase{"dev/fb0", false, false}));

} // namespace

#pragma once
// Headless screens compared with reviewed reference pictures in tests/fixtures/screens/:
// Start a device, build the scene, then Check("name.png"). tools/refresh-screens
// writes the references again (TAV_UPDATE_SCREENS=1) after a reviewed change of the look.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace toolkit_test {

inline std::filesystem::path ScreensDir() {
    return std::filesystem::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "screens";
}

class ScreenshotFixture : public ToolkitTest {
protected:
    void Start(int width, int height) {
        std::string error;
        if (!engine::GraphicsDevice::InitHeadless(width, height, &error))
            GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
        m_device = true;
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        if (m_device) engine::GraphicsDevice::Shutdown();
    }

    // An orthographic GUI camera of size 1 at z -10 looking along +z, clearing to a
    // dark grey, drawing layer 30.
    void MakeCamera() {
        auto* o = engine::SceneObject::Create("_mainCamera");
        o->transform().set_position({0, 0, -10});
        auto* c = o->AddComponent<engine::Camera>();
        c->set_orthographic(true);
        c->set_orthographicSize(1);
        c->set_nearClipPlane(0.1f);
        c->set_farClipPlane(100);
        c->set_backgroundColor({0.12f, 0.13f, 0.16f, 1});
        c->set_cullingMask(1 << 30);
    }

    // Renders one frame and compares the screen with the reference `name` (or writes
    // the reference when TAV_UPDATE_SCREENS is set).
    void Check(const std::string& name) {
        engine::RenderPipeline::RenderFrame();
        const auto reference = ScreensDir() / name;
        const char* update = std::getenv("TAV_UPDATE_SCREENS");
        if (update && *update) {
            std::filesystem::create_directories(ScreensDir());
            ASSERT_TRUE(engine::GraphicsDevice::WriteScreenshotPng(reference.string()));
            return;
        }
        const auto actualPath = std::filesystem::temp_directory_path() / ("tav_actual_" + name);
        ASSERT_TRUE(engine::GraphicsDevice::WriteScreenshotPng(actualPath.string()));
        auto actual = Load(actualPath);
        auto expected = Load(reference);
        ASSERT_TRUE(expected) << "no reference " << reference << ": run tools/refresh-screens and review it";
        ASSERT_TRUE(actual);
        ASSERT_EQ(actual->width(), expected->width());
        ASSERT_EQ(actual->height(), expected->height());
        const auto a = actual->GetPixels32(), e = expected->GetPixels32();
        int off = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            auto d = [](int x, int y) { return x > y ? x - y : y - x; };
            if (d(a[i].r, e[i].r) > kTolerance || d(a[i].g, e[i].g) > kTolerance || d(a[i].b, e[i].b) > kTolerance ||
                d(a[i].a, e[i].a) > kTolerance)
                ++off;
        }
        // a few edge pixels may round differently on another rasteriser
        EXPECT_LE(off, static_cast<int>(a.size() / 200))
            << off << " pixels differ from " << reference << "; this run drew " << actualPath;
        if (off <= static_cast<int>(a.size() / 200)) std::filesystem::remove(actualPath);
    }

    static std::shared_ptr<engine::Texture2D> Load(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return nullptr;
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return engine::Texture2D::Decode(bytes);
    }

    static constexpr int kTolerance = 8;
    bool m_device = false;
};

} // namespace toolkit_test

#pragma once
// Developer overlays that `tav --overlay NAME` puts on the root object of whatever scene
// runs (or a scene puts on an object of its own):
//
// - FramerateDebugger: every `frequency` seconds "FPS: <n>", the frames counted since
//   the last measurement over the real seconds elapsed (a half rounded to even), drawn
//   at the top right (x = screen width - 100, y = 10, 150 x 20 pixels).
// - frameLogger: every frame "<ms> ms (<fps> fps) total memory (<MB> Mb)" written to the
//   log and drawn at the top left of the safe area, from an exponential moving average
//   of the unscaled frame time that starts at 0 (so the first lines show ten times the
//   frame rate). One log line a frame: with the log forwarded, one datagram a frame.
//
// Neither label is drawn below the app's readable font size, and the frame-rate label
// moves left when its text would reach past the right edge.
//
// Both draw with OverlayLabel: a small screen-space text in pixel coordinates on an
// overlay camera of the engine, in front of every other camera, without the toolkit.
// Main thread only.
//
// process-wide: the memory figure override, because tests set it for every overlay.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"
#include "engine/Routine.h"
#include "engine/text/TextTypes.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Camera;
class Font;
class Material;
class SceneObject;
class TextMesh;
class World;
} // namespace engine

// One label of the overlay: text in a rectangle of screen pixels (x, y from the top
// left), upper-left aligned, with a thin dark shadow so that it reads on any screen.
class OverlayLabel {
public:
    // The layer the overlay camera draws (and nothing else of the app uses).
    static constexpr int kLayer = 9;
    static constexpr int kDefaultFontSize = 20;

    explicit OverlayLabel(engine::World& world);
    ~OverlayLabel();
    OverlayLabel(const OverlayLabel&) = delete;
    OverlayLabel& operator=(const OverlayLabel&) = delete;

    // The smallest font size in pixels a label is drawn at: the app's readable size on
    // this screen, at least kDefaultFontSize.
    static int ReadableFontSize();

    // Shows `text` at `rect` this frame and after, until the next Draw or Hide. The text
    // is drawn at `fontSize` raised to ReadableFontSize(), moved left when it would reach
    // past the right edge.
    void Draw(const engine::Rect& rect, const std::string& text, int fontSize = kDefaultFontSize,
              const engine::Color& color = engine::Color::white());
    void Hide();

    const std::string& text() const { return m_text; }
    // The text mesh (none when the font could not be loaded).
    engine::TextMesh* textMesh() const;
    // The overlay camera of `world` (made by the first label; none before).
    static engine::Camera* OverlayCamera(engine::World& world);

private:
    engine::World& m_world;
    engine::Handle<engine::SceneObject> m_object, m_shadow;
    std::shared_ptr<engine::Material> m_material, m_shadowMaterial;
    std::string m_text;
};

class FramerateDebugger : public engine::Component {
public:
    static constexpr const char* kRoutine = "FPS";

    float frequency() const { return m_frequency; }
    void set_frequency(float seconds) { m_frequency = seconds; }
    const std::string& fps() const { return m_fps; }
    const OverlayLabel* label() const { return m_label.get(); }

protected:
    void OnStart() override;
    void OnAfterUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine FPS();

    float m_frequency = 1.0f;
    std::string m_fps;
    std::int64_t m_markFrames = 0;
    std::chrono::steady_clock::time_point m_markTime; // on the world's clock
    std::unique_ptr<OverlayLabel> m_label;
};

class frameLogger : public engine::Component {
public:
    float deltaTime() const { return m_deltaTime; }
    const std::string& line() const { return m_line; }
    const OverlayLabel* label() const { return m_label.get(); }

    // MemTotal of /proc/meminfo in megabytes (0 when it cannot be read), read once;
    // a test may fix the figure (none: the machine's).
    static std::int64_t TotalMemoryMb();
    static void OverrideTotalMemoryMb(std::optional<std::int64_t> mb);

protected:
    void OnUpdate() override;
    void OnAfterUpdate() override;
    void OnDestroy() override;

private:
    float m_deltaTime = 0;
    std::string m_line;
    std::unique_ptr<OverlayLabel> m_label;
};

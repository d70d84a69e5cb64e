/*
 * Draws small developer texts over whatever scene runs, in a space where one world unit is one
 * screen pixel. One component makes its text in a timed routine, the other in its frame update,
 * and both hand it to an OverlayLabel of their own in OnAfterUpdate. The labels of a world share
 * one camera, found by its object's name, while each label owns two text objects with their
 * material copies. No set-up call is needed: the first Draw makes camera, shadow and text, and
 * later ones refit them to the current screen.
 */
#include "extras/debug_overlays.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "platform/Clock.h"
#include "platform/NumberFormat.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// Also the key by which OverlayCamera finds the camera again, so no other object of the world may
// carry this name.
constexpr const char* kCameraName = "DebugOverlayCamera";
constexpr const char* kFont = "kpl/fonts/Helvetica";
constexpr const char* kTextMaterial = "kpl/materials/kpl_cg_text";

} // namespace

// ---- OverlayLabel

engine::Camera* OverlayLabel::OverlayCamera(engine::World& world) {
    engine::SceneObject* obj = world.Find(kCameraName);
    return obj ? obj->GetComponent<engine::Camera>() : nullptr;
}

namespace {

// The overlay camera: world units are screen pixels, (0, 0) the bottom-left corner.
engine::Camera& EnsureCamera(engine::World& world) {
    engine::Camera* camera = OverlayLabel::OverlayCamera(world);
    if (!camera) {
        engine::SceneObject* obj = world.CreateObject(kCameraName);
        obj->set_layer(OverlayLabel::kLayer);
        camera = obj->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_clearFlags(engine::CameraClearFlags::Depth);
        camera->set_depth(1000);
        camera->set_nearClipPlane(0.1f);
        camera->set_farClipPlane(100);
        // The mask has one bit per layer: layer 9 gives 1 << 9 = 512, so this camera sees the
        // labels and nothing else. The loop below clears the same bit in the others, or the labels
        // would show up a second time in their views.
        camera->set_cullingMask(static_cast<int>(1u << OverlayLabel::kLayer));
        // every other camera leaves the overlay's layer alone
        for (engine::Camera* other : engine::Camera::allCameras())
            if (other != camera) other->set_cullingMask(other->cullingMask() & ~(1 << OverlayLabel::kLayer));
    }
    // Refitted at each Draw, since the screen may change size. The orthographic size is half the
    // height: at 1920 x 1080 it is 540 around the centre (960, 540), so the view spans y from 0 to
    // 1080. The floor of 1 keeps a zero screen size from giving an empty view.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    camera->set_orthographicSize(h / 2);
    camera->transform().set_position({w / 2, h / 2, -10});
    return *camera;
}

engine::SceneObject* MakeText(engine::World& world, const char* name, std::shared_ptr<engine::Material>& material) {
    engine::Font* font = engine::Font::Load(kFont);
    auto shared = engine::Material::Load(kTextMaterial);
    // Both resources are checked before anything is created, so a failure leaves no half-made
    // object in the world.
    if (!font || !shared) return nullptr;
    engine::SceneObject* obj = world.CreateObject(name);
    obj->set_layer(OverlayLabel::kLayer);
    obj->AddComponent<engine::MeshFilter>();
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    // The loaded material is shared. The font's texture and later changes go to a copy, which the
    // label keeps through the out parameter.
    material = engine::Material::Copy(*shared);
    material->set_mainTexture(font->mainTexture());
    renderer->set_material(material);
    auto* text = obj->AddComponent<engine::TextMesh>();
    text->set_font(font);
    text->set_richText(false);
    text->set_anchor(engine::TextAnchor::UpperLeft);
    text->set_alignment(engine::TextAlignment::Left);
    // one font pixel is a tenth of the character size: one screen pixel
    text->set_characterSize(10);
    return obj;
}

} // namespace

OverlayLabel::OverlayLabel(engine::World& world) : m_world(world) {}

int OverlayLabel::ReadableFontSize() {
    int px = kDefaultFontSize;
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    const float view = camera ? camera->worldViewDelta().y : 0.0f;
    // the readable em, and the smallest text of the panels (0.15 of a row)
    const float units = std::max(vnUtility::ReadableFontSize(), 0.15f * kplGui3dPanelParts::RowHeight());
    // Turns world units into pixels by the ratio of screen height to view height, rounded up so
    // the text never falls below the readable size. With units 0.0625, a height of 1080 and a view
    // 2 high, 33.75 becomes 34. Without a GUI camera the view is 0, the division is skipped and
    // the default size stands.
    if (view > 0)
        px = std::max(px, static_cast<int>(std::ceil(units * static_cast<float>(engine::Screen::height()) / view)));
    return px;
}

OverlayLabel::~OverlayLabel() {
    // The handles may be empty, either because nothing was drawn or because the world has already
    // dropped the objects.
    for (auto* h : {&m_object, &m_shadow})
        if (engine::SceneObject* obj = h->get()) engine::Destroy(obj);
}

engine::TextMesh* OverlayLabel::textMesh() const {
    engine::SceneObject* obj = m_object.get();
    return obj ? obj->GetComponent<engine::TextMesh>() : nullptr;
}

void OverlayLabel::Draw(const engine::Rect& rect, const std::string& text, int fontSize, const engine::Color& color) {
    EnsureCamera(m_world);
    // Also true after a failed MakeText, so each Draw tries again until font and material load.
    if (!m_object) {
        m_shadow = MakeText(m_world, "DebugOverlayLabelShadow", m_shadowMaterial);
        m_object = MakeText(m_world, "DebugOverlayLabel", m_material);
    }
    m_text = text;
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    fontSize = std::max(fontSize, ReadableFontSize());
    // A text wider than the room left to the right edge moves left so that it stays whole.
    float x = rect.x;
    // Size and text are set before measuring, as the bounds depend on both. On a screen 800 wide,
    // a text 150 wide at x = 700 would end at 850, past the limit of 796, so it starts at 646. A
    // text wider than the screen starts at 0.
    if (engine::TextMesh* mesh = textMesh()) {
        mesh->set_fontSize(fontSize);
        mesh->set_text(text);
        const float width = mesh->localBounds().size().x;
        if (x + width > w - 4) x = std::max(0.0f, w - 4 - width);
    }
    // Grows with the text: 1 pixel at size 20, 3 at size 36.
    const int shadowOffset = std::max(1, fontSize / 12);
    for (auto [handle, offset, tint] :
         {std::tuple{&m_shadow, shadowOffset, engine::Color(0, 0, 0, 0.8f)}, std::tuple{&m_object, 0, color}}) {
        engine::SceneObject* obj = handle->get();
        if (!obj) continue;
        obj->set_active(true);
        auto* mesh = obj->GetComponent<engine::TextMesh>();
        mesh->set_fontSize(fontSize);
        mesh->set_color(tint);
        mesh->set_text(text);
        // the shadow a little behind the text
        obj->transform().set_position(
            {x + static_cast<float>(offset), h - rect.y - static_cast<float>(offset), offset ? 1.0f : 0.0f});
    }
}

void OverlayLabel::Hide() {
    for (auto* handle : {&m_object, &m_shadow})
        if (engine::SceneObject* obj = handle->get()) obj->set_active(false);
}

// ---- FramerateDebugger

void FramerateDebugger::OnStart() { StartRoutine(kRoutine, FPS()); }

// Runs until OnDestroy stops it. Each round marks frame count and time, sleeps, then divides the
// differences, so the result is an average over the real wait and not over the requested one.
// Until the first round ends m_fps is empty.
engine::Routine FramerateDebugger::FPS() {
    for (;;) {
        // the real time on the world's clock, to the nanosecond
        platform::IClock& clock = sceneObject()->world().clock();
        m_markFrames = engine::Time::frameCount();
        m_markTime = clock.Now();
        co_await engine::WaitSeconds{m_frequency};
        const double seconds = std::chrono::duration<double>(clock.Now() - m_markTime).count();
        const double frames = static_cast<double>(engine::Time::frameCount() - m_markFrames);
        // nearbyint rounds a half to the even neighbour
        const double fps = seconds > 0 ? std::nearbyint(frames / seconds) : 0.0;
        m_fps = "FPS: " + platform::FormatNumber(fps, "0");
    }
}

void FramerateDebugger::OnAfterUpdate() {
    if (!m_label) m_label = std::make_unique<OverlayLabel>(sceneObject()->world());
    const float w = static_cast<float>(engine::Screen::width());
    m_label->Draw({w - 100, 10, 150, 20}, m_fps);
}

void FramerateDebugger::OnDestroy() {
    StopRoutine(kRoutine);
    m_label.reset();
}

// ---- frameLogger

namespace {

// A function-local static, so it exists before its first use whatever the initialization order.
std::optional<std::int64_t>& MemoryOverride() {
    static std::optional<std::int64_t> mb;
    return mb;
}

std::int64_t ReadMemTotalMb() {
    std::ifstream in("/proc/meminfo");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        // Skips the 9 characters of "MemTotal:" and lets the stream pass the blanks. The figure is
        // in kB and the division drops the rest: 2048000 gives 2000.
        std::istringstream fields(line.substr(9));
        std::int64_t kb = 0;
        if (fields >> kb) return kb / 1024;
    }
    return 0;
}

} // namespace

std::int64_t frameLogger::TotalMemoryMb() {
    // The override is asked first on each call and does not touch the cached figure, so clearing
    // it brings the machine's own value back.
    if (MemoryOverride()) return *MemoryOverride();
    static const std::int64_t mb = ReadMemTotalMb();
    return mb;
}

void frameLogger::OverrideTotalMemoryMb(std::optional<std::int64_t> mb) { MemoryOverride() = mb; }

void frameLogger::OnUpdate() {
    // Moves a tenth of the way towards the newest frame time. With steady frames of 0.02 s the
    // value goes 0.002, 0.0038 and so on, so the first line reads 2.0 ms (500 fps) although the
    // real rate is 50.
    m_deltaTime += (engine::Time::unscaledDeltaTime() - m_deltaTime) * 0.1f;
    const double ms = static_cast<double>(m_deltaTime) * 1000.0;
    const double fps = m_deltaTime > 0 ? 1.0 / static_cast<double>(m_deltaTime) : 0.0;
    m_line = platform::FormatNumber(ms, "0.0") + " ms (" + platform::FormatNumber(fps, "0") + " fps) total memory (" +
             platform::FormatNumber(TotalMemoryMb()) + " Mb)";
    kpl::Console::WriteLine(m_line);
}

void frameLogger::OnAfterUpdate() {
    try {
        if (!m_label) m_label = std::make_unique<OverlayLabel>(sceneObject()->world());
        // 2 % of the screen's height, never below the app's smallest readable size
        const int fontSize = std::max(engine::Screen::height() * 2 / 100, OverlayLabel::ReadableFontSize());
        const engine::Rect safe = engine::Screen::safeArea();
        m_label->Draw({safe.x, safe.y, static_cast<float>(engine::Screen::width()), static_cast<float>(fontSize)},
                      m_line, fontSize);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("Error on show frame debugger ") + e.what());
    }
}

void frameLogger::OnDestroy() { m_label.reset(); }

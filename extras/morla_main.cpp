#include "extras/morla_main.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Console.h"
#include "core/storage/DataFolder.h"
#include "engine/Preferences.h"
#include "engine/RequiredResources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "protocol/EVirtualKey.h"
#include "services/vnUtility.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDeviceInputProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplIKeyboardManagerController.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "toolkit/time/kplGui3dTimeControls.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <vector>

using kpl::Ruvo::EDeviceInputAction;
using kpl::Ruvo::EVirtualKey;
using kpl::Stage::Gui::System;
using Align = kplAlignUtility::EMode;
using Action = kplKeyboardManagerControllerEKeybordAction;

namespace {

morla_main::Settings& TheSettings() {
    static morla_main::Settings settings;
    return settings;
}

engine::Vector3 ViewSize() {
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    return camera ? camera->worldViewDelta() : engine::Vector3{2, 2, 0};
}

// The code points of a UTF-8 text, each as its bytes (a stray byte counts as one).
std::vector<std::string_view> CodePoints(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        n = std::min(n, s.size() - i);
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                n = k;
                break;
            }
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

template <class T>
T* Need(T* controller, const char* what) {
    if (!controller || !controller->item()) throw std::runtime_error(std::string("morla_main: no ") + what);
    return controller;
}

void SetLocal(kplIGui3dItem& item, engine::Vector3 p) { item.transform()->set_localPosition(p); }

constexpr float kZPanel = -0.02f;
constexpr float kZChild = -0.002f;

} // namespace

void morla_main::Configure(Settings settings) { TheSettings() = std::move(settings); }
const morla_main::Settings& morla_main::settings() { return TheSettings(); }

std::optional<morla_main::Gateway> morla_main::ParseGateway(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    Gateway g;
    if (parts.size() >= 4) return g; // no host, the default port, TCP
    g.host = parts[0];
    if (parts.size() == 1) return g;
    const std::string& port = parts[1];
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
        return std::nullopt;
    g.port = static_cast<std::uint16_t>(value);
    if (parts.size() == 3) g.type = parts[2];
    return g;
}

morla_main::morla_main() = default;
morla_main::~morla_main() = default;

kplIGui3dBaseController* morla_main::optionsPanel() const { return m_show.get(); }

void morla_main::OnCreate() {
    try {
        kpl::Storage::DataFolder::Prepare();
        kplGui3dPanels::InstallCreators();
        kplGui3dTimeControls::InstallCreators();
        vnFactoryCreators::Install();
        vnUtility::InstallToolkitHooks();
        m_booted = true;
        System::Init(this, kFrameRate, false, kplEGui3dSkinPro::Tav, 0);
        if (engine::RequiredResources::failed()) return;
        build_controls();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void morla_main::build_controls() {
    using engine::Preferences;
    // 1. the settings
    m_alwaysStart = Preferences::GetInt("start", 0) != 0;
    const float s = std::max(Preferences::GetFloat("sensitivity", kMinSensitivity), kMinSensitivity);
    std::string host = Preferences::GetString("gateway");
    if (host.empty()) host = settings().defaultGateway;
    std::uint16_t port = static_cast<std::uint16_t>(Preferences::GetInt("gateway_port", 0));
    if (port == 0) port = kpl::Ruvo::TcpClientDeviceInput::kDefaultPort;
    std::string type = Preferences::GetString("type");
    if (type.empty()) type = "udp";

    // The pad, the panel and its controls (their look and place are the scene's).
    const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dDeviceInputPro();
    m_pad = Need(dynamic_cast<kplIGui3dDeviceInputProController*>(w.controller), "device-input pad");
    // The panel is a plain surface: a button that keeps one look and has no label.
    m_show = System::CreateButtonRef();
    Need(m_show.get(), "options panel");
    m_show->item()->set_name("_options");
    m_show->onGfxStateCallback() += [](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) {};
    m_show->set_label("");
    if (kplIGui3dMesh* mesh = m_show->item()->mesh()) mesh->set_color({0.23f, 0.27f, 0.34f, 0.97f});
    m_caption = System::CreateButtonRef();
    Need(m_caption.get(), "sensitivity caption");
    m_caption->item()->set_name("_sensitivityCaption");
    m_caption->onGfxStateCallback() += [](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) {};
    m_caption->set_label("Pointer sensitivity");
    if (kplIGui3dMesh* mesh = m_caption->item()->mesh()) mesh->set_color({0, 0, 0, 0});
    m_caption->item()->set_isInteractive(false);
    m_options = System::CreateButtonRef();
    Need(m_options.get(), "options button");
    m_options->item()->set_name("_optionsButton");
    m_options->set_label("Options");
    m_gateway = System::CreateTextRef();
    Need(m_gateway.get(), "gateway field");
    m_gateway->item()->set_name("_gateway");
    m_gateway->set_editable(true);
    m_gateway->set_placeholderValue("host:port:udp");
    m_sensitivity = System::CreateSliderRef();
    Need(m_sensitivity.get(), "sensitivity slider");
    m_sensitivity->item()->set_name("_sensitivity");
    m_start = System::CreateButtonRef();
    Need(m_start.get(), "start toggle");
    m_start->item()->set_name("_start");
    m_start->set_toggle(true);
    m_start->set_label("Connect at start");
    m_text = System::CreateTextRef();
    Need(m_text.get(), "keyboard field");
    m_text->item()->set_name("_keyboard");
    m_text->set_editable(true);
    m_text->set_placeholderValue("Type here");
    m_back = System::CreateButtonRef();
    Need(m_back.get(), "Back button");
    m_back->item()->set_name("_back");
    m_back->set_label("Back");
    m_esc = System::CreateButtonRef();
    Need(m_esc.get(), "Escape button");
    m_esc->item()->set_name("_esc");
    m_esc->set_label("Esc");
    // The panel carries its controls, and the options button as a tab on its right edge.
    for (kplIGui3dBaseController* c : std::initializer_list<kplIGui3dBaseController*>{
             m_gateway.get(), m_caption.get(), m_sensitivity.get(), m_start.get(), m_options.get()})
        c->item()->transform()->SetParent(m_show->item()->transform(), false);

    // 2. the slider, then its handler
    m_sensitivity->set_min(kMinSensitivity);
    m_sensitivity->set_max(kMaxSensitivity);
    m_sensitivity->set_step(0.1f);
    m_sensitivity->SetValue(s);
    m_sensitivity->onChangeCallback() +=
        [this](kplIGui3dSliderProController* sender) { onSensitivity(sender->value()); };

    // 3. the gateway field, then its handlers (so this first text stores nothing)
    m_gateway->set_textValue(host + ":" + std::to_string(port) + ":" + type);
    if (kplKeyboardManagerEvent* keyboard = m_gateway->onKeyboardCallback())
        *keyboard += [this](kplIKeyboardManagerController*, Action action, kplIGui3dTextProController* field) {
            if (action == Action::TextChange || action == Action::Done) save_setting(field->textValue());
        };

    // 4. the toggle, then its handler
    m_start->set_selected(m_alwaysStart);
    show_start_state();
    m_start->onSelectCallback() += [this](kplIGui3dButtonProController* sender) { onChangeStart(sender->selected()); };

    // 5. the link
    m_deviceInput.set_sensitivity(s);
    m_deviceInput.SetGateway(host, port, type);
    if (m_alwaysStart) m_deviceInput.Start();

    // 7. the pad
    m_pad->set_eMode(kplGui3dDeviceInputProControllerEMode::TrackPad);
    if (kplIGui3dMesh* mesh = m_pad->item()->mesh()) mesh->set_color({1, 1, 1, 0});
    if (kplIGui3dMeshText* label = m_pad->text()) label->set_text("M O R L A");
    m_pad->item()->onScreenChangedCallback() += [this](float, float) { layout(); };
    auto mouse = [this](EDeviceInputAction a) {
        return [this, a](kplIGui3dDeviceInputProController*, engine::Vector2, engine::Vector2) {
            m_deviceInput.SendMouseAction(a);
        };
    };
    m_pad->onMouseDownCallback() += mouse(EDeviceInputAction::MouseLeftDown);
    m_pad->onMouseUpCallback() += mouse(EDeviceInputAction::MouseLeftUp);
    m_pad->onMouseLeftClickCallback() += mouse(EDeviceInputAction::MouseLeftClick);
    m_pad->onMouseRightClickCallback() += mouse(EDeviceInputAction::MouseRightClick);
    auto move = [this](kplIGui3dDeviceInputProController*, engine::Vector2, engine::Vector2 d) {
        onMouseMove(d.x, d.y);
    };
    m_pad->onMouseMoveCallback() += move;
    m_pad->onMouseDragCallback() += move;
    m_pad->onMouseScrollCallback() +=
        [this](kplIGui3dDeviceInputProController*, engine::Vector2, engine::Vector2 d) { onMouseScroll(d.x, d.y); };

    // 8. the keyboard field
    if (kplKeyboardManagerEvent* keyboard = m_text->onKeyboardCallback())
        *keyboard += [this](kplIKeyboardManagerController*, Action action, kplIGui3dTextProController* field) {
            if (action == Action::TextChange || action == Action::Cancel) onChangeText(field->textValue());
            if (action == Action::Done) onEndEditText(field->textValue());
        };

    // 9. the places, the panel hidden
    layout();

    // 10. the buttons
    m_options->onClickedCallback() += [this](kplIGui3dButtonProController*) { onShow(); };
    m_back->onClickedCallback() += [this](kplIGui3dButtonProController*) { onBack(); };
    m_esc->onClickedCallback() += [this](kplIGui3dButtonProController*) { onEsc(); };
}

void morla_main::OnDestroy() {
    StopAllRoutines();
    m_deviceInput.Stop();
    if (m_booted) System::Term();
    m_booted = false;
    m_pad = nullptr;
}

void morla_main::OnPauseChanged(bool paused) {
    if (!m_alwaysStart) return;
    if (paused)
        m_deviceInput.Stop();
    else
        m_deviceInput.Start();
}

// ---- layout

float morla_main::hidden_x() const {
    // The tab stays on screen: the panel moves left by the tab's place on it. (Measured
    // from the shown place, so that hiding twice never pushes the tab off screen.)
    return m_options ? -m_options->item()->transform()->localPosition().x : 0.0f;
}

void morla_main::layout() {
    if (!m_pad || !m_show || !m_text || !m_back || !m_esc || !m_options || !m_gateway || !m_sensitivity || !m_start ||
        !m_caption)
        return;
    const engine::Vector3 view = ViewSize();
    const float screenH = static_cast<float>(std::max(1, engine::Screen::height()));
    const float px = view.y / screenH; // world units of one pixel
    const int h = std::max(static_cast<int>(screenH) / 15, 45);
    const float row = static_cast<float>(h) * px;
    const float r = std::max(vnUtility::CalculateHeightRow(0), row);
    const float margin = 0.25f * r;

    // the keyboard field along the bottom; Back and Escape just above it, in from the sides
    m_text->item()->set_size({view.x, row, 0});
    m_text->item()->AlignToScreen(Align::BottomLeft);
    m_text->Update();
    for (auto [button, corner, inset] :
         {std::tuple{m_back.get(), Align::BottomLeft, margin}, std::tuple{m_esc.get(), Align::BottomRight, -margin}}) {
        button->item()->set_size({2 * row, row, 0});
        button->item()->AlignToScreen(corner);
        engine::Transform* t = button->item()->transform();
        const engine::Vector3 p = t->position();
        t->set_position({p.x + inset, p.y + row, p.z});
        button->Update();
    }

    // the pad over the rest of the screen
    m_pad->item()->set_size({view.x, view.y - 2 * row, 0});
    m_pad->item()->AlignToScreen(Align::TopLeft);
    const engine::Vector3 pad = m_pad->item()->size();
    const float g = pad.y > 0 ? pad.x / pad.y : 1.0f;
    if (kplIGui3dMesh* mesh = m_pad->item()->mesh()) {
        mesh->set_scale(g >= 1 ? engine::Vector3{0.5f / g, 0.5f, 1} : engine::Vector3{0.5f, 0.5f * g, 1});
        mesh->Update();
    }
    m_pad->Update();

    // the options panel at the top left, in front of the pad; its tab to its right
    const float tab = std::min(2.4f * r, 0.3f * view.x);
    const float width = std::min(view.x - tab - margin, 8 * r); // the tab clear of the right edge
    m_show->item()->set_size({width, 4 * r + 4 * margin, 0});
    m_show->Update();
    m_show->item()->AlignToScreen(Align::TopLeft);
    {
        engine::Transform* t = m_show->item()->transform();
        const engine::Vector3 p = t->localPosition();
        m_shownX = p.x;
        t->set_localPosition({p.x, p.y - margin, kZPanel});
    }
    float y = -margin;
    for (kplIGui3dBaseController* c : std::initializer_list<kplIGui3dBaseController*>{
             m_gateway.get(), m_caption.get(), m_sensitivity.get(), m_start.get()}) {
        c->item()->set_size({width - 2 * margin, r, 0});
        SetLocal(*c->item(), {margin, y, kZChild});
        c->Update();
        // the caption sits right over its slider
        y -= c == m_caption.get() ? r : r + margin;
    }
    m_options->item()->set_size({tab, r, 0});
    SetLocal(*m_options->item(), {width, 0, kZChild});
    m_options->Update();

    // The panel is hidden after every screen change, whatever _show says.
    hide_panel_at_rest();
}

void morla_main::hide_panel_at_rest() {
    StopRoutine(kShowRoutine);
    engine::Transform* t = m_show->item()->transform();
    const engine::Vector3 p = t->localPosition();
    t->set_localPosition({hidden_x() + m_shownX, p.y, p.z});
}

// ---- handlers

void morla_main::onShow() {
    _show = !_show;
    StopAllRoutines();
    StartRoutine(kShowRoutine, co_show(_show));
}

engine::Routine morla_main::co_show(bool show) {
    engine::Transform* t = m_show ? m_show->item()->transform() : nullptr;
    if (!t) co_return;
    const engine::Vector3 start = t->localPosition();
    engine::Vector3 target = start;
    target.x = m_shownX + (show ? 0.0f : hidden_x());
    float elapsed = 0;
    for (;;) {
        const float a = std::min(4 * elapsed, 1.0f);
        if (m_show) m_show->item()->transform()->set_localPosition(engine::Vector3::Lerp(start, target, a));
        if (a >= 1) co_return;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

void morla_main::onBack() { m_deviceInput.SendKeyboardVirtualKey(static_cast<std::uint32_t>(EVirtualKey::Back)); }
void morla_main::onEsc() { m_deviceInput.SendKeyboardVirtualKey(static_cast<std::uint32_t>(EVirtualKey::Escape)); }

void morla_main::onMouseMove(float dx, float dy) {
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    m_deviceInput.SendMouseMove(dx / w, -(dy / h));
}

void morla_main::onMouseScroll(float dx, float dy) {
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    m_deviceInput.SendMouseScroll(dx / w, -(dy / h));
}

void morla_main::save_setting(const std::string& text) {
    const std::optional<Gateway> g = ParseGateway(text);
    if (!g) {
        kpl::Console::WriteLine("Gateway refused: the port of '" + text +
                                "' is no whole number from 1 to 65535; the stored gateway stays");
        return;
    }
    engine::Preferences::SetString("type", g->type);
    engine::Preferences::SetString("gateway", g->host);
    engine::Preferences::SetInt("gateway_port", g->port);
}

void morla_main::onSensitivity(float value) {
    engine::Preferences::SetFloat("sensitivity", value);
    m_deviceInput.set_sensitivity(value);
}

void morla_main::show_start_state() {
    if (m_start) m_start->set_label(m_start->selected() ? "Connect at start: on" : "Connect at start: off");
}

void morla_main::onChangeStart(bool on) {
    show_start_state();
    engine::Preferences::SetInt("start", on ? 1 : 0);
    if (!on) {
        m_deviceInput.Stop();
        return;
    }
    m_deviceInput.SetGateway(engine::Preferences::GetString("gateway"),
                             static_cast<std::uint32_t>(engine::Preferences::GetInt("gateway_port", 0)),
                             engine::Preferences::GetString("type"));
    m_deviceInput.Start();
}

void morla_main::onChangeText(const std::string& text) {
    // Never the typed text: it may be anything the user types on the remote machine.
    kpl::Console::WriteLine("Text Changed!!!");
    const std::vector<std::string_view> before = CodePoints(m_lastString), after = CodePoints(text);
    std::size_t common = 0;
    while (common < before.size() && common < after.size() && before[common] == after[common]) ++common;
    for (std::size_t i = common; i < before.size(); ++i)
        m_deviceInput.SendKeyboardVirtualKey(static_cast<std::uint32_t>(EVirtualKey::Back));
    std::string added;
    for (std::size_t i = common; i < after.size(); ++i) added += after[i];
    if (!added.empty()) m_deviceInput.SendKeyboardText(added);
    m_lastString = text;
}

void morla_main::onEndEditText(const std::string& text) {
    if (text != m_lastString) onChangeText(text);
    m_deviceInput.SendKeyboardVirtualKey(static_cast<std::uint32_t>(EVirtualKey::Return));
    m_lastString.clear();
    if (m_text) m_text->set_textValue("");
}

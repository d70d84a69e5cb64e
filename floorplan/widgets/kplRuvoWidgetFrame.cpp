/*
 * Wires a floor-plan widget's parameter links, host button and view rules together, and redraws
 * the host from them. Creation leaves _btn null when no usable host button is found; run and the
 * first frame then do nothing. A status redraw goes through fixed stages: earlier colours
 * restored, graphic state applied, visibility and disabled colour set, waiting alpha last. Later
 * stages overwrite colours set by earlier ones, so their order matters. m_dimmed and the two saved
 * colours carry what one redraw changed over to the next, which undoes it.
 */
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dButton.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <algorithm>
#include <cmath>

namespace {

void Log(const std::string& widget, const std::exception& e) {
    kpl::Console::WriteLine("[floor-plan] " + widget + ": " + e.what());
}

engine::Color WithAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

// The circle takes the host's size with corners of half its shorter side: a disc
// behind a square icon, whatever picture the skin gives it.
void FitCircle(kplIGui3dItem& circle, const engine::Vector3& size) {
    if (kplIGui3dMesh* mesh = circle.mesh()) {
        // An 80 by 80 host gives a radius of 40, a full disc; 120 by 80 also gives 40, which
        // rounds the short ends and leaves the long sides straight.
        mesh->set_cornerRadius(std::min(size.x, size.y) * 0.5f);
        mesh->set_cornerResolution(16);
        mesh->set_cornerMask(15);
    }
    circle.set_size(size);
}

} // namespace

kplIGui3dMesh* kplRuvoWidgetFrame::host_mesh() const { return _btn && _btn->item() ? _btn->item()->mesh() : nullptr; }

kplIGui3dMeshText* kplRuvoWidgetFrame::host_text() const { return _btn ? _btn->text() : nullptr; }

engine::Color kplRuvoWidgetFrame::disabled_color() {
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    // Without a skin a mid grey stands in, so the disabled look still shows.
    return skin ? skin->textDisabledColor() : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

engine::Vector3 kplRuvoWidgetFrame::full_line_below(kplIGui3dMeshText& text) {
    // "A" reaches the top of a line and "g" its descenders, so the height does not depend on the
    // caption's own letters.
    const float line = text.MeasureTextBounds("Ag").size().y * (1 + kCaptionGap);
    const engine::Transform* t = text.transform();
    const float scale = t ? std::fabs(t->lossyScale().y) : 1;
    // A measured height of 20 becomes 23 with the gap; under a scale of 0.5 the offset is -46,
    // which is drawn as 23 again. A zero scale would divide by zero, so the height is then used as
    // it is.
    return {0, -(scale > 0 ? line / scale : line), 0};
}

std::uint8_t kplRuvoWidgetFrame::ValueAsByte(const kpl::Ruvo::IFrame& frame) {
    const kpl::Value v = frame.GetAsObject();
    return std::visit(
        [](const auto& x) -> std::uint8_t {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, kpl::Bytes>) {
                return 0;
            } else if constexpr (std::is_same_v<T, std::string>) {
                std::int64_t n = 0;
                // The cast keeps the low eight bits, so "300" gives 44 and "-1" gives 255; text
                // that does not parse gives 0. Integer values in the last branch wrap the same
                // way.
                return platform::TryParseInt64(x, n, platform::Culture::Invariant()) ? static_cast<std::uint8_t>(n) : 0;
            } else if constexpr (std::is_floating_point_v<T>) {
                // Converting a real number outside the target's range is undefined in C++, hence
                // the test before the cast: 255.9 gives 255, while 256.0 and -0.5 give 0. NaN
                // fails both comparisons and also gives 0.
                return x >= 0 && x < 256 ? static_cast<std::uint8_t>(x) : 0;
            } else {
                return static_cast<std::uint8_t>(x);
            }
        },
        v);
}

std::string kplRuvoWidgetFrame::ValueAsText(const kpl::Ruvo::IFrame& frame) {
    return kplRuvoConponentGui::TextForm(frame.GetAsObject()).value_or(std::string());
}

bool kplRuvoWidgetFrame::waiting() const {
    for (const kplRuvoParameterController* link : m_links)
        if (link->waitingResponse()) return true;
    return false;
}

void kplRuvoWidgetFrame::OnCreate() {
    try {
        // Links are connected before the host is looked up, so a widget without a button still
        // receives its data. The lambdas capture this; their connections are kept in
        // m_connections, which belongs to the widget.
        for (kplRuvoParameterController* link : m_links)
            m_connections.push_back(
                link->onDataCallback().Connect([this](const kpl::Ruvo::IFrame& frame) { kpl_ruvo_OnData(frame); }));
        auto* host = GetComponent<kplGui3dButton>();
        _btn = host ? host->kplController() : nullptr;
        if (!_btn || !_btn->item()) {
            // A controller without an item is dropped too, so later code may use _btn->item()
            // after testing _btn alone.
            _btn = nullptr;
            kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) +
                                    ": no classic button on the widget's object");
            return;
        }
        kplIGui3dItem* item = _btn->item();
        if (m_steps.input == EHostInput::Clicks) {
            if (kplSelectionCallbacks* callbacks = item->selectionCallbacks())
                m_connections.push_back(
                    callbacks->onClickedCallback().Connect([this](const kplSelectionManager::SelectionDataPtr& data) {
                        try {
                            kpl_OnClicked(data);
                        } catch (const std::exception& e) {
                            Log(name(), e);
                        }
                    }));
        } else if (m_steps.input == EHostInput::NotInteractive) {
            item->set_isInteractive(false);
        }
        // The widget's own setup runs before the circle exists, so circle() is still null inside
        // on_created. The view callback is connected last, when a refresh can already find the
        // circle.
        on_created();
        if (m_steps.circle) make_circle();
        m_connections.push_back(_componentGui.onViewCallback().Connect(
            [this](std::uint32_t id, const kpl::Value& value) { kpl_OnView(id, value); }));
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoWidgetFrame::make_circle() {
    kplGui3dSystem::Widget w = kplGui3dSystem::Create3dButton();
    auto* circle = dynamic_cast<kplIGui3dButtonController*>(w.controller);
    // Leaving here keeps _background empty; icon_refresh and visibility_refresh then work on the
    // host alone.
    if (!circle || !circle->item()) return;
    _background = kplControllerRef<kplIGui3dButtonController>(circle, w.component);
    kplIGui3dItem* item = circle->item();
    item->set_name("_background");
    item->transform()->SetParent(&transform(), false);
    item->transform()->set_localPosition({0, 0, 0.01f});
    item->set_isInteractive(false);
    if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin(); skin && item->mesh()) {
        item->mesh()->set_color(skin->itemBackgroundColor());
        item->mesh()->set_texture(skin->itemBackgroundTexture());
    }
    FitCircle(*item, _btn->item()->size());
    m_connections.push_back(
        _btn->item()->onSizeChangedCallback().Connect([this](kplIGui3dItem*, engine::Vector3 size, engine::Vector3) {
            // The reference is asked again at every size change instead of capturing the raw
            // circle pointer, and an empty one skips the resize.
            if (kplIGui3dButtonController* c = _background.get()) FitCircle(*c->item(), size);
        }));
    // The circle stays off until icon_refresh finds a graphic state and enableCircle allows it.
    item->set_isActive(false);
}

void kplRuvoWidgetFrame::run(ERefresh r) {
    if (!_btn) return;
    if (r == ERefresh::Status)
        refresh_status();
    else if (r == ERefresh::Gui)
        refresh_gui();
}

void kplRuvoWidgetFrame::OnActivate() {
    try {
        run(m_steps.onEnable);
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoWidgetFrame::OnStart() {
    try {
        if (_btn) on_first_frame();
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoWidgetFrame::kpl_OnView(std::uint32_t prmID, const kpl::Value& value) {
    // Both rules take the value before the refresh, because visibility_refresh reads isHide and
    // isInteractive from the look.
    _componentGui.SetHideData(prmID, value);
    _componentGui.SetInteractiveData(prmID, value);
    run(m_steps.afterView);
}

void kplRuvoWidgetFrame::refresh_status() {
    // Dimming has to follow the redraw: refresh_gui begins with restore_look, which would set the
    // alpha back to 1.
    refresh_gui();
    if (waiting()) waiting_state();
}

void kplRuvoWidgetFrame::waiting_state() {
    if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_color(WithAlpha(mesh->color(), kWaitingAlpha));
    if (m_steps.dimText)
        if (kplIGui3dMeshText* text = host_text()) text->set_color(WithAlpha(text->color(), kWaitingAlpha));
    // Tells the next restore_look that an alpha has to be undone; without it the host would stay
    // faint after the answer arrives.
    m_dimmed = true;
}

void kplRuvoWidgetFrame::restore_look() {
    kplIGui3dMesh* mesh = host_mesh();
    kplIGui3dMeshText* text = host_text();
    // Disabled colours go back first, and the alpha step below then works on the restored colour.
    // In the other order, the saved colour would overwrite the alpha just set.
    if (m_meshBeforeDisabled && mesh) mesh->set_color(*m_meshBeforeDisabled);
    if (m_textBeforeDisabled && text) {
        text->set_color(*m_textBeforeDisabled);
        text->Update();
    }
    // Emptied even when the mesh or text is gone, so the next apply_disabled saves the colours
    // current at that time.
    m_meshBeforeDisabled.reset();
    m_textBeforeDisabled.reset();
    if (!m_dimmed) return;
    m_dimmed = false;
    if (mesh) mesh->set_color(WithAlpha(mesh->color(), 1));
    if (m_steps.dimText && text) text->set_color(WithAlpha(text->color(), 1));
}

void kplRuvoWidgetFrame::apply_disabled(bool withText) {
    if (kplIGui3dMesh* mesh = host_mesh()) {
        // Saved only when nothing is held yet. A second call before restore_look would otherwise
        // store the disabled colour as the host's own, and it could not be taken back.
        if (!m_meshBeforeDisabled) m_meshBeforeDisabled = mesh->color();
        mesh->set_color(disabled_color());
    }
    if (!withText) return;
    if (kplIGui3dMeshText* text = host_text()) {
        if (!m_textBeforeDisabled) m_textBeforeDisabled = text->color();
        text->set_color(disabled_color());
        text->Update();
    }
}

void kplRuvoWidgetFrame::refresh_gui() {
    // The order is fixed: restoring after the icon step would put an old colour over the new
    // state's, and visibility comes last so that the disabled colour covers the state's colour.
    restore_look();
    icon_refresh(state_index());
    visibility_refresh();
}

bool kplRuvoWidgetFrame::icon_refresh(int k) {
    kplIGui3dMesh* mesh = host_mesh();
    const kplGui3dMeshGraphicState* state = mesh ? mesh->GetGraphicState(k) : nullptr;
    if (!state) return false;
    // Colour and flag are copied out before SetGraphicState, so the circle code below does not
    // depend on what the pointer refers to after that call.
    const bool colored = state->isColored;
    const engine::Color stateColor = state->color;
    mesh->SetGraphicState(k);
    kplIGui3dButtonController* bg = circle();
    if (!bg || !bg->item()) return true;
    const bool enabled = _componentGui.enableCircle();
    bg->item()->set_isActive(enabled);
    if (!enabled) return true;
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    const engine::Color item = skin ? skin->itemBackgroundColor() : engine::Color{1, 1, 1, 1};
    if (kplIGui3dMesh* circleMesh = bg->item()->mesh()) {
        if (colored) {
            mesh->set_color({1, 1, 1, 1});
            // A state colour of (1, 0, 0, 1) with a skin alpha of 0.8 gives a white icon on a
            // circle of (1, 0, 0, 0.8).
            circleMesh->set_color({stateColor.r, stateColor.g, stateColor.b, item.a});
        } else {
            circleMesh->set_color(item);
        }
    }
    return true;
}

void kplRuvoWidgetFrame::visibility_refresh(bool applyInteractive, bool disableText) {
    kplIGui3dMesh* mesh = host_mesh();
    kplIGui3dMesh* circleMesh = circle() && circle()->item() ? circle()->item()->mesh() : nullptr;
    // Returns before the interactive step, so a hidden view mode leaves the host's tap setting as
    // it was and applies no disabled colour.
    if (view_mode() == kplERuvoConponentGuiViewMode::Hidden) {
        if (mesh) mesh->set_isTrasparent(true);
        if (circleMesh) circleMesh->set_isTrasparent(true);
        return;
    }
    const bool hide = _componentGui.isHide();
    if (mesh) mesh->set_isTrasparent(hide);
    if (circleMesh) circleMesh->set_isTrasparent(hide);
    const bool interactive = _componentGui.isInteractive();
    if (applyInteractive && _btn) _btn->item()->set_isInteractive(interactive);
    // Nothing here undoes the disabled colour when the look turns interactive again; that relies
    // on restore_look at the start of the next refresh.
    if (!interactive) apply_disabled(disableText);
}

void kplRuvoWidgetFrame::display_visibility() {
    if (!_btn) return;
    // Switches the item itself, unlike visibility_refresh, which only changes how the meshes are
    // drawn and leaves the item active.
    _btn->item()->set_isActive(view_mode() != kplERuvoConponentGuiViewMode::Hidden && !_componentGui.isHide());
}

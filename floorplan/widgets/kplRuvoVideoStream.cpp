/*
 * Shows a camera stream in the icon's place in Classic, or enlarged over the map after a tap in
 * Modal. Frames deliver an XML value that ReadValue splits into address and format for the view.
 * In Classic the icon renderer's visibility signals start and stop the stream; in Modal, opening
 * and closing do. m_open marks the enlarged view: while it is set, resizes, refreshes and
 * visibility changes leave that view alone, and kpl_OnLostFocus gives it its old layer back.
 * Loading progress ends in a short fade of the view's base mesh.
 */
#include "floorplan/widgets/kplRuvoVideoStream.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "platform/LogText.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <utility>

using ViewMode = kplERuvoConponentGuiViewMode;

namespace {

// The reader passes a "&" that starts no reference on as text; in XML it is an error:
// every "&" must start one of the five predefined entities or a character reference.
bool AmpersandsAreReferences(std::string_view text) {
    // The names include the semicolon, so "&amp;" matches while "&ampx" does not.
    static constexpr std::string_view kNamed[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        bool ok = false;
        for (std::string_view name : kNamed) ok = ok || rest.starts_with(name);
        // For "&#x41;" the scan starts behind the "x", counts two hex digits and stops at ";",
        // which is accepted. "&#;" has no digit and "&#65" no semicolon, so both are refused.
        if (!ok && rest.starts_with('#')) {
            const bool hex = rest.size() > 1 && rest[1] == 'x';
            std::size_t i = hex ? 2 : 1, digits = 0;
            while (i < rest.size() && (hex ? std::isxdigit(static_cast<unsigned char>(rest[i]))
                                           : std::isdigit(static_cast<unsigned char>(rest[i])))) {
                ++i;
                ++digits;
            }
            ok = digits > 0 && i < rest.size() && rest[i] == ';';
        }
        if (!ok) return false;
    }
    return true;
}

// The object and everything under it on `layer`.
void SetLayer(engine::Transform& t, int layer) {
    // Goes down recursively because a layer belongs to a single object and is not passed on to its
    // children.
    t.sceneObject().set_layer(layer);
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (engine::Transform* child = t.GetChild(i)) SetLayer(*child, layer);
}

} // namespace

kplRuvoVideoStream::kplRuvoVideoStream()
    : kplRuvoWidgetFrame(Steps{EHostInput::Clicks, /*circle=*/true, ERefresh::Gui, ERefresh::Gui, false}) {
    bind_link(_ruvoController);
}

bool kplRuvoVideoStream::ReadValue(const std::string& value, std::string& url, std::string& format,
                                   std::string* error) {
    if (!AmpersandsAreReferences(value)) {
        if (error) *error = "an ampersand that starts no reference";
        return false;
    }
    // The value is a row of sibling elements, while an XML document needs a single root, so one is
    // wrapped around it.
    const std::string text = "<a>" + value + "</a>";
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) {
        if (error) *error = parsed.description();
        return false;
    }
    // Work is done on copies that start from the caller's values, so an element that is absent or
    // empty keeps the earlier one. "<url>x</url><format/>" changes the address and leaves the
    // format. If an element occurs twice, the last non-empty one counts.
    std::string newUrl = url, newFormat = format;
    for (pugi::xml_node e = doc.document_element().first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const pugi::xml_node content = e.first_child();
        if (!content || !*content.value()) continue; // absent or empty: the earlier value stays
        if (std::string_view(e.name()) == "url")
            newUrl = content.value();
        else if (std::string_view(e.name()) == "format")
            newFormat = content.value();
    }
    url = std::move(newUrl);
    format = std::move(newFormat);
    return true;
}

void kplRuvoVideoStream::on_created() {
    kplIGui3dItem* icon = _btn->item();
    // The icon starts empty and without input; on_visible gives both back in the modes other than
    // Classic.
    icon->set_isInteractive(false);
    if (kplIGui3dMesh* mesh = host_mesh()) {
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    m_handlers.push_back(icon->onSizeChangedCallback().Connect(
        [this](kplIGui3dItem*, engine::Vector3 size, engine::Vector3) { kpl_on_size_change(size); }));
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dVideoStream();
    auto* view = dynamic_cast<kplIGui3dVideoStreamController*>(made.controller);
    // If no view can be made, _image stays empty and the widget carries on as a plain icon, which
    // is why the other methods test _image before using it.
    if (view && view->item()) {
        _image = kplControllerRef<kplIGui3dVideoStreamController>(view, made.component);
        view->item()->set_isInteractive(false);
        m_handlers.push_back(view->onFirstFrameCallback().Connect(
            [this](kplIGui3dVideoStreamController*, float progress) { kpl_onFirstFrame(progress); }));
        view->item()->transform()->SetParent(&transform(), false);
        // The small offset keeps the view from lying in the same plane as the icon.
        view->item()->transform()->set_localPosition({0, 0, -0.01f});
        view->item()->set_size(icon->size());
    } else {
        kpl::Console::WriteLine("[floor-plan] ipcamera " + platform::EscapeLogText(name()) +
                                ": no camera view could be made");
    }
    // The icon's renderer tells when the widget comes into or leaves sight, and the stream follows
    // these two signals.
    if (auto* renderer = icon->gameObject()->GetComponent<engine::MeshRenderer>()) {
        m_renderer = renderer;
        m_handlers.push_back(renderer->onBecameVisible().Connect([this](engine::MeshRenderer*) { on_visible(); }));
        m_handlers.push_back(renderer->onBecameInvisible().Connect([this](engine::MeshRenderer*) { on_invisible(); }));
    }
}

bool kplRuvoVideoStream::icon_visible() {
    engine::MeshRenderer* r = m_renderer.get();
    return r && r->isVisible();
}

// A Classic view streams only while it is shown: a start of a hidden view would fetch
// pictures nobody sees.
void kplRuvoVideoStream::start_if_shown() {
    if (_image && _image->item()->gameObject()->activeInHierarchy()) _image->Start();
}

void kplRuvoVideoStream::on_visible() {
    if (view_mode() == ViewMode::Classic) {
        start_if_shown();
    } else if (!m_open) {
        _btn->item()->set_isInteractive(true);
        if (kplIGui3dMesh* mesh = host_mesh()) {
            mesh->set_isEmpty(false);
            mesh->Update();
        }
        if (_image) _image->item()->set_isActive(false);
    }
    refresh_gui();
}

void kplRuvoVideoStream::on_invisible() {
    // The open view turned the icon's renderer off itself: it streams until closed.
    if (m_open) return;
    if (_image) _image->Stop();
}

void kplRuvoVideoStream::OnDeactivate() {
    if (_image) _image->Stop();
}

void kplRuvoVideoStream::OnDestroy() {
    *m_alive = false;
    // The region is hidden only if this widget opened it; one that belongs to another widget is
    // left alone.
    if (m_open) kplGui3dSystem::HideModalRegion();
    m_open = false;
}

void kplRuvoVideoStream::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    std::string error;
    // On failure ReadValue leaves both members as they were, and the early return keeps the view
    // on its earlier address.
    if (!ReadValue(frame.GetAsString(), _valueUrl, _valueFormat, &error)) {
        // The value holds the address: only the parser's description is logged.
        kpl::Console::WriteLine("[floor-plan] ipcamera " + platform::EscapeLogText(name()) +
                                ": the value is no well-formed XML (" + error + ")");
        return;
    }
    if (_image) {
        // Address and format are handed over before any start, so the stream begins with the new
        // pair. In the other modes they wait in the view until it is opened.
        _image->set_url(_valueUrl);
        _image->set_format(_valueFormat);
        if (icon_visible() && view_mode() == ViewMode::Classic) start_if_shown();
    }
    refresh_gui();
}

void kplRuvoVideoStream::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    // Refusing a second opening matters for the layer too: it would save the temporary layer as
    // the one to return to.
    if (view_mode() != ViewMode::Modal || _componentGui.readOnly() || !_image || m_open) return;
    if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_isTrasparent(true);
    kplIGui3dItem* item = _image->item();
    // Raised before the view is changed, so that callbacks set off by the following steps already
    // treat it as open; kpl_on_size_change, for one, would otherwise give it the icon's size.
    m_open = true;
    // In front of the dock and the tab strip, which lie on the layer without blur; the
    // modal region follows it there.
    m_layerBeforeOpen = item->gameObject()->layer();
    SetLayer(*item->transform(), kplGui3dSystem::layerNoBlurID());
    item->set_isActive(true); // starts the stream
    engine::Transform* t = item->transform();
    const engine::Vector3 world = t->lossyScale(), local = t->localScale();
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    // Cancels the parents' scale to reach a world scale of 1. With a local scale of 1 under a
    // parent at 0.25, the world scale is 0.25 and the new local scale 1 / 0.25 = 4. An axis whose
    // world scale is 0 keeps its local value, which avoids a division by zero.
    t->set_localScale({divide(local.x, world.x), divide(local.y, world.y), divide(local.z, world.z)});
    const engine::Vector3 view = kplGui3dSystem::viewDelta();
    // Takes 90 % of the visible area: a view of 10 by 6 gives 9 by 5.4. This relies on the scale
    // of 1 set just before.
    item->set_size({0.9f * view.x, 0.9f * view.y, 0});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    const engine::Vector3 at = t->position();
    // Centring decides x and y; only the depth is replaced.
    t->set_position({at.x, at.y, 0});
    _image->Update();
    item->MoveInsideScreen();
    std::weak_ptr<bool> alive = m_alive;
    kplGui3dSystem::ShowModalRegionUnder(*item, true, false, [this, alive] {
        if (alive.lock()) kpl_OnLostFocus();
    });
}

void kplRuvoVideoStream::kpl_OnLostFocus() {
    // Cleared first, so the refresh_gui below sees a closed view and may set the icon's mesh
    // again. The old value tells whether there is a layer to restore.
    const bool wasOpen = std::exchange(m_open, false);
    if (_image) {
        _image->item()->set_isActive(false);
        _image->Stop();
        if (wasOpen) SetLayer(*_image->item()->transform(), m_layerBeforeOpen);
    }
    refresh_gui();
}

void kplRuvoVideoStream::kpl_on_size_change(const engine::Vector3& size) {
    // The enlarged view has a size of its own, which a resize of the icon must not overwrite.
    if (_image && !m_open) _image->item()->set_size(size);
}

void kplRuvoVideoStream::refresh_gui() {
    if (!_btn) return;
    restore_look();
    kplIGui3dMesh* mesh = host_mesh();
    kplIGui3dLoaderProController* loader = _image ? _image->loader() : nullptr;
    if (const kplGui3dMeshGraphicState* state = mesh ? mesh->GetGraphicState(0) : nullptr) {
        const bool colored = state->isColored;
        // The loader takes the saved state's color first. For a colored icon with its circle
        // enabled, the circle's color replaces it, read after icon_refresh has run.
        if (loader) loader->set_color(state->color);
        icon_refresh(0);
        if (colored && _componentGui.enableCircle() && loader && circle())
            loader->set_color(circle()->item()->mesh()->color());
    }
    kplIGui3dMesh* circleMesh = circle() ? circle()->item()->mesh() : nullptr;
    const bool hide = _componentGui.isHide();
    auto meshesHidden = [&](bool hidden) {
        // While the view is open the icon's mesh stays transparent, as kpl_OnClicked set it; the
        // circle follows the flag regardless.
        if (mesh && !m_open) mesh->set_isTrasparent(hidden);
        if (circleMesh) circleMesh->set_isTrasparent(hidden);
    };
    switch (view_mode()) {
    case ViewMode::Classic:
        _btn->item()->set_isInteractive(false);
        // In Classic the hide setting acts on the meshes and the view together, and the icon takes
        // no taps because the picture already stands in its place.
        meshesHidden(hide);
        if (_image) _image->item()->set_isActive(!hide);
        break;
    case ViewMode::Hidden:
        meshesHidden(true);
        // Hidden draws nothing: the view, which would stream once its object came back
        // active (a tab shown again), is not shown either.
        if (_image) _image->item()->set_isActive(false);
        break;
    default:
        // Only Classic shows the view in the icon's place; an open Modal view stays
        // open until a tap beside it.
        if (_image && !m_open) _image->item()->set_isActive(false);
        meshesHidden(hide);
        _btn->item()->set_isInteractive(_componentGui.isInteractive());
        if (!_componentGui.isInteractive()) apply_disabled(false);
        break;
    }
}

void kplRuvoVideoStream::kpl_onFirstFrame(float progress) {
    if (!_image) return;
    progress = std::clamp(progress, 0.0f, 1.0f);
    kplIGui3dItem* item = _image->item();
    if (kplIGui3dMesh* base = item->mesh()) {
        engine::Color c = base->color();
        // Covers a share of the way from the current alpha to 1: alpha 0.2 at progress 0.5 becomes
        // 0.6.
        c.a = c.a + (1 - c.a) * progress;
        base->set_color(c);
    }
    kplIGui3dMeshText* text = _image->text();
    // The cast cuts off the fraction, so progress 0.375 reads "37 %". The clamp above keeps the
    // label between 0 and 100.
    if (text) text->set_text(std::to_string(static_cast<int>(progress * 100)) + " %");
    if (progress >= 1) {
        if (text) text->set_text("");
        if (kplIGui3dMesh* base = item->mesh()) base->set_isTrasparent(true);
        // The fade is started only while the object is active in the hierarchy; otherwise the text
        // and the transparent flag are set without it.
        if (sceneObject()->activeInHierarchy()) StartRoutine("co_fade_out", co_fade_out());
    }
    if (text) text->Update();
}

engine::Routine kplRuvoVideoStream::co_fade_out() {
    const engine::Color target{0, 0, 0, 0};
    float elapsed = 0;
    for (;;) {
        elapsed += engine::Time::deltaTime();
        // Tested on each pass, as the view may have gone while the routine waited for the next
        // frame.
        if (!_image) co_return;
        if (kplIGui3dMesh* base = _image->item()->mesh()) {
            const engine::Color c = base->color();
            // Each frame blends from the color left by the one before, so the fade is quicker than
            // a straight line: with frames of 0.1 s, an alpha of 1 goes to 0.9 and then to 0.72.
            // Once a second has passed the factor is 1, which lands exactly on the target before
            // the routine ends.
            const float k = std::min(elapsed, 1.0f);
            base->set_color({c.r + (target.r - c.r) * k, c.g + (target.g - c.g) * k, c.b + (target.b - c.b) * k,
                             c.a + (target.a - c.a) * k});
        }
        if (elapsed >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

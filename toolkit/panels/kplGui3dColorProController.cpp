/*
 * Builds a colour picker from a slider, a ring with a draggable handle and a grid of swatches, and
 * keeps one current colour both as m_color and as hue, saturation and brightness. User input
 * arrives through the parts' events, program input through the setters; both update this state,
 * repaint the handle and raise the colour event when they find a change. place_handles carries the
 * state back to the parts, and the slider may answer by calling onBrightness. For that reason
 * m_color has to be up to date before place_handles runs.
 */
#include "toolkit/panels/kplGui3dColorProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/HSBColor.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshColorCircle.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dDisc.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Color;
using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Tests for NaN only; infinite channels pass. A NaN colour would never compare equal, not even to
// itself, so setting it again would count as a change each time.
bool IsNumber(const Color& c) { return !std::isnan(c.r) && !std::isnan(c.g) && !std::isnan(c.b) && !std::isnan(c.a); }

// Moves a part's object under `parent` at local (0, 0, z) on the parent's layer.
void Attach(kplIGui3dItem* item, engine::SceneObject& parent, const char* name, float z) {
    // A part that could not be created is skipped, and the picker is built without it.
    if (!item || !item->transform()) return;
    item->set_name(name);
    // The parent comes first, so that the position set next is measured from it.
    item->transform()->SetParent(&parent.transform(), false);
    item->transform()->set_localPosition({0, 0, z});
    item->set_layer(parent.layer());
}

} // namespace

kplGui3dColorProController::kplGui3dColorProController() = default;
kplGui3dColorProController::~kplGui3dColorProController() = default;

bool kplGui3dColorProController::Equal(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Compares the squared distance and so needs no square root. A difference of 0.000005 in one
    // channel gives 2.5e-11 and counts as equal; one 8-bit step, 1/255, gives about 1.5e-5 and
    // counts as a change. Alpha weighs as much as the other channels.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void kplGui3dColorProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The item is made before the other parts and takes its callbacks now, so the callbacks look
    // up each part when they run and must cope with parts that do not exist yet.
    m_baseItem =
        kplGui3dPanelParts::CreateItem(*obj, this,
                                       {.label = &m_textItem,
                                        .layout = [this] { update_presentation(); },
                                        .layer =
                                            [this](int layer) {
                                                if (m_colorMesh)
                                                    kplGui3dPanelParts::MoveToLayer(m_colorMesh->gameObject(), layer);
                                                kplGui3dPanelParts::MoveToLayer(handle_item(), layer);
                                                if (auto* slider = m_brightnessHandler.get())
                                                    kplGui3dPanelParts::MoveToLayer(slider->item(), layer);
                                                if (auto* grid = m_presetsHandler.get())
                                                    kplGui3dPanelParts::MoveToLayer(grid->item(), layer);
                                            },
                                        .transparency =
                                            [this](float t) {
                                                if (m_colorMesh) m_colorMesh->set_transparency(t);
                                                if (kplIGui3dItem* handle = handle_item()) handle->set_transparency(t);
                                                if (auto* slider = m_brightnessHandler.get(); slider && slider->item())
                                                    slider->item()->set_transparency(t);
                                                if (auto* grid = m_presetsHandler.get(); grid && grid->item())
                                                    grid->item()->set_transparency(t);
                                            }});

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) mesh->set_color(skin->backgroundColor());

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    // brightness slider
    m_brightnessHandler = kpl::Stage::Gui::System::CreateSliderRef();
    if (kplIGui3dSliderProController* slider = m_brightnessHandler.get()) {
        Attach(slider->item(), *obj, "_brightnessHandler", -0.002f);
        if (kplIGui3dMeshText* label = slider->text()) {
            label->set_text("");
            label->set_anchor(engine::TextAnchor::UpperLeft);
            label->Update();
        }
        // The slider's range is that of the brightness, so onBrightness and place_handles pass the
        // position across without scaling.
        slider->set_min(0);
        slider->set_max(1);
        slider->set_step(0);
        if (kplIGui3dItem* item = slider->item(); item && item->mesh()) item->mesh()->set_isEmpty(true);
        // Connected after the range is set, so the setup calls above cannot reach onBrightness.
        // The connection is kept in m_connections, which onDestroy clears.
        m_connections.push_back(
            slider->onChangeCallback().Connect([this](kplIGui3dSliderProController*) { onBrightness(); }));
    }

    // hue ring
    m_colorMesh = std::make_unique<kplGui3dMeshColorCircle>();
    m_colorMesh->Init();
    if (engine::SceneObject* ring = m_colorMesh->gameObject()) {
        ring->set_name("_colorMesh");
        ring->transform().SetParent(&obj->transform(), false);
        // Level with the slider and in front of the label; the handle, at -0.003, lies in front of
        // the ring.
        ring->transform().set_localPosition({0, 0, -0.002f});
        ring->set_layer(obj->layer());
    }
    m_colorMesh->set_steps(64);
    m_colorMesh->set_thickness(0.2f);
    m_colorMesh->Rebuild();
    m_colorMesh->set_color(Color::white());
    if (skin) m_colorMesh->set_texture(skin->borderTexture());

    // the ring's handle
    m_colorHandler = kpl::Stage::Gui::System::CreateButtonRef();
    // Kept as a field because dragging and placing the handle both rewrite its whole position and
    // must put this depth back.
    m_colorHandlerZPosition = -0.003f;
    if (kplIGui3dButtonProController* handle = m_colorHandler.get(); handle && handle->item()) {
        kplIGui3dItem* item = handle->item();
        Attach(item, *obj, "_colorHandler", m_colorHandlerZPosition);
        handle->set_label("");
        handle->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        // With a handler in place the button no longer colours itself, so the handle keeps the
        // colour that paint_handle gives it instead of turning to a skin colour when pressed.
        handle->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = item->mesh()) {
            if (skin) kplGui3dDisc::ShowFilled(*mesh, *skin); // a round knob
            mesh->set_color(Color::white());
        }
        m_connections.push_back(
            handle->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { onHandleClicked(); }));
        // The item itself moves the handle during a drag; onDrag then only corrects the position
        // and reads the colour from it.
        item->set_isDraggable(true);
        // after the item's own drag handler, which has moved the handle under the pointer
        m_connections.push_back(
            item->selectionCallbacks()->onDragCallback().Connect([this](const auto&) { onDrag(); }));
    }

    // preset swatches
    m_presets.fill(engine::Color32(0, 0, 0, 255));
    m_presetsHandler = kpl::Stage::Gui::System::CreateButtonMatrixRef();
    if (kplIGui3dButtonMatrixProController* grid = m_presetsHandler.get()) {
        Attach(grid->item(), *obj, "_presetsHandler", -0.003f);
        // 6 x 2 makes 12 buttons, the same as kPresets, so a button's index in the grid is also
        // its index in m_presets. Change the two together.
        grid->CreateMatrix(6, 2);
        if (kplIGui3dItem* item = grid->item(); item && item->mesh()) item->mesh()->set_isEmpty(true);
        for (int i = 0; i < grid->count(); ++i) {
            kplIGui3dButtonProController* s = grid->GetButton(i);
            if (!s) continue;
            s->set_label("");
            if (kplIGui3dMesh* mesh = s->item() ? s->item()->mesh() : nullptr) {
                if (skin) mesh->set_texture(skin->itemBackgroundTexture());
                // Matches the opaque black that m_presets starts with, so a swatch shows its
                // preset before anything is stored.
                mesh->set_color(Color::black());
            }
            // A press that gave a long down ends without a click, so saving a colour to a swatch
            // does not also apply it.
            s->set_longDown(true);
            m_connections.push_back(
                s->onLongDownCallback().Connect([this](kplIGui3dButtonProController* b) { onPresetSave(b); }));
            m_connections.push_back(
                s->onClickedCallback().Connect([this](kplIGui3dButtonProController* b) { onPresetApply(b); }));
            // The swatch's look is handed to onSwatchState; otherwise the button would paint
            // itself in skin colours at rest and hide the preset.
            s->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
            m_connections.push_back(s->onGfxStateCallback().Connect(
                [this](kplIGui3dButtonProController* b, EGfxState state) { onSwatchState(b, state); }));
        }
    }
    m_zHeight = -0.003f;
}

void kplGui3dColorProController::onDestroy() {
    // The handlers capture this, so they are dropped before any part is terminated; a part's event
    // can then no longer reach a picker that is half taken down.
    m_connections.clear();
    if (m_colorMesh) m_colorMesh->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dColorProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dColorProController::text() const { return m_textItem.get(); }

kplIGui3dItem* kplGui3dColorProController::handle_item() const {
    kplIGui3dButtonProController* handle = m_colorHandler.get();
    return handle ? handle->item() : nullptr;
}

kplIGui3dButtonProController* kplGui3dColorProController::swatch(int id) const {
    kplIGui3dButtonMatrixProController* grid = m_presetsHandler.get();
    return grid ? grid->GetButton(id) : nullptr;
}

engine::Color32 kplGui3dColorProController::preset(int id) const {
    // An id outside 0 to 11 gives a default-constructed colour, not an error.
    if (id < 0 || id >= kPresets) return {};
    return m_presets[static_cast<std::size_t>(id)];
}

float kplGui3dColorProController::handleRadius() const {
    kplIGui3dItem* handle = handle_item();
    if (!m_colorMesh || !handle) return 0;
    // The handle's edge, not its centre, stops at the ring's outer edge. A ring 80 wide with a
    // handle of 20 gives (80 - 20) / 2 = 30.
    const float r = (m_colorMesh->size().x - handle->size().x) / 2;
    // A handle wider than the ring gives 0, never a negative radius; onDrag then sets saturation
    // to 0 instead of dividing by it.
    return r > 0 ? r : 0.0f;
}

void kplGui3dColorProController::paint_handle(const Color& color) {
    kplIGui3dItem* handle = handle_item();
    if (kplIGui3dMesh* mesh = handle ? handle->mesh() : nullptr) mesh->set_color(color);
}

// ---- layout

void kplGui3dColorProController::update_presentation() {
    // Lays the parts out from top to bottom, each below the one before: slider, ring, swatches.
    // Local y runs downwards as negative values, so every offset from the top is subtracted.
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }

    kplIGui3dSliderProController* slider = m_brightnessHandler.get();
    kplIGui3dItem* sliderItem = slider ? slider->item() : nullptr;
    if (sliderItem) sliderItem->set_size({size.x, 0.15f * size.y, 0});
    // Read back from the slider after sizing, so the ring starts where the slider really ends;
    // without a slider the same share of the height stays free.
    const float e = sliderItem ? sliderItem->size().y : 0.15f * size.y;

    const float s = 0.65f * std::min(size.x, size.y);
    // For an item of 200 x 300, e is 45 and s is 0.65 * 200 = 130, so the ring is 85 wide and
    // starts at x = 57.5, y = -45. On a narrow item, such as 20 x 100, s is 13 and e is 15; the
    // ring then becomes 0, not negative.
    const float ring = std::max(s - e, 0.0f);
    Vector3 ringPosition{(size.x - ring) / 2, -e, 0};
    if (m_colorMesh) {
        if (engine::Transform* t = m_colorMesh->transform()) {
            // Only x and y are laid out here; the depth set in onAwake is kept.
            ringPosition.z = t->localPosition().z;
            t->set_localPosition(ringPosition);
        }
        m_colorMesh->set_size({ring, ring, 0});
        m_colorMesh->Update();
    }

    if (kplIGui3dItem* handle = handle_item()) {
        handle->set_size(Vector3{ring, ring, 0} * 0.25f);
        const Vector3 hs = handle->size();
        const float z = handle->transform()->localPosition().z;
        // The top-left position that centres the handle on the ring. With the 200 x 300 item the
        // handle is 21.25 wide, so x is 57.5 + 42.5 - 10.625 = 89.375 and y is -42.5 - 45 + 10.625
        // = -76.875. onDrag and place_handles measure from this point.
        m_colorHandlerOffset = {ringPosition.x + ring / 2 - hs.x / 2, -ring / 2 - e + hs.y / 2, z};
        handle->transform()->set_localPosition(m_colorHandlerOffset);
    }
    // Runs after the ring and the handle have their new sizes, since the travel radius comes from
    // both; the same hue and saturation then land at the right distance for the new size.
    place_handles();

    if (kplIGui3dButtonMatrixProController* grid = m_presetsHandler.get(); grid && grid->item()) {
        // the swatches keep a margin from the picker's sides (on a narrow screen they
        // would otherwise run to its edges)
        const float margin = 0.025f * std::min(size.x, std::fabs(size.y));
        kplIGui3dItem* g = grid->item();
        // In the 200 x 300 example the margin is 5, so the grid is 190 wide and 300 - (45 + 85) =
        // 170 high, and starts at y = -130. On an item too small for this a side becomes 0, never
        // negative.
        g->set_size({std::max(size.x - 2 * margin, 0.0f), std::max(size.y - (e + ring), 0.0f), 0});
        const Vector3 p = g->transform()->localPosition();
        g->transform()->set_localPosition({margin, ringPosition.y - ring, p.z});
        grid->Update();
    }
}

void kplGui3dColorProController::place_handles() {
    if (kplIGui3dItem* handle = handle_item()) {
        const float r = handleRadius();
        // The quarter turn puts hue 0 on the right: sine gives x and cosine gives y, so hue 0
        // points to (1, 0), 0.25 to (0, -1) at the bottom, 0.5 to (-1, 0) and 0.75 to (0, 1).
        // onDrag does the reverse, so the two formulas must change together.
        const float angle = m_hue * 2 * kPi + kPi / 2;
        const Vector3 p = m_colorHandlerOffset + Vector3{std::sin(angle), std::cos(angle), 0} * (r * m_saturation);
        handle->transform()->set_localPosition({p.x, p.y, m_colorHandlerZPosition});
    }
    paint_handle(m_color);
    // the slider's change event runs onBrightness before this returns
    if (kplIGui3dSliderProController* slider = m_brightnessHandler.get()) slider->SetPosition(m_brightness);
}

// ---- pointer

void kplGui3dColorProController::onDrag() {
    kplIGui3dItem* handle = handle_item();
    engine::Transform* t = handle ? handle->transform() : nullptr;
    if (!t) return;
    const Vector3 local = t->localPosition();
    // The shift from the centre position, without depth; its direction becomes the hue and its
    // length the saturation.
    const Vector3 v{local.x - m_colorHandlerOffset.x, local.y - m_colorHandlerOffset.y, 0};
    const float d = v.magnitude();
    // Exactly at the centre there is no direction, and the zero vector avoids a division by zero.
    // Saturation is 0 there, so the hue has no effect on the colour.
    const Vector3 n = d > 0 ? v / d : Vector3{0, 0, 0};
    const float r = handleRadius();
    // Beyond the travel circle the handle is pulled back along the same direction, so the hue
    // still follows the pointer while the saturation stays at 1.
    if (d > r) {
        const Vector3 p = m_colorHandlerOffset + n * r;
        t->set_localPosition({p.x, p.y, m_colorHandlerZPosition});
    } else {
        t->set_localPosition({local.x, local.y, m_colorHandlerZPosition});
    }
    // n . up and n . left, so the hue runs clockwise from just below the right-hand point
    m_hue = Clamp01((std::atan2(n.y, -n.x) + kPi) / (2 * kPi));
    m_saturation = r > 0 ? Clamp01(d / r) : 0.0f;
    const Color color = HSBColor(m_hue, m_saturation, m_brightness, 1).ToColor();
    paint_handle(color);
    // Hue and saturation are already stored when this returns. At brightness 0 each drag gives
    // black and raises no event, yet raising the brightness later shows the hue that was chosen.
    if (Equal(color, m_color)) return;
    // Stored before the event, so a handler that asks for color() gets the new one.
    m_color = color;
    m_onColorChangeCallback(this, m_color);
}

void kplGui3dColorProController::onHandleClicked() {
    m_hue = 0;
    m_saturation = 0;
    m_brightness = 1;
    const Color white = HSBColor(0, 0, 1, 1).ToColor();
    // When the colour is white already, the components are still reset, but no event is raised.
    if (Equal(white, m_color)) return;
    // Set before place_handles: moving the slider to 1 can run onBrightness, which then computes
    // the same white and adds no event of its own.
    m_color = white;
    place_handles();
    m_onColorChangeCallback(this, m_color);
}

void kplGui3dColorProController::onBrightness() {
    kplIGui3dSliderProController* slider = m_brightnessHandler.get();
    if (!slider) return;
    // Hue and saturation stay as they are, so moving the slider down to 0 and up again brings the
    // same colour back.
    m_brightness = Clamp01(slider->position());
    const Color color = HSBColor(m_hue, m_saturation, m_brightness, 1).ToColor();
    paint_handle(color);
    // This also ends the loop with place_handles: when the slider was moved to match a colour
    // already stored, the result is equal and nothing is announced.
    if (Equal(color, m_color)) return;
    m_color = color;
    m_onColorChangeCallback(this, m_color);
}

// ---- setters

void kplGui3dColorProController::SetColor(const Color& color) {
    // Setting the current colour again does nothing, so a handler may pass the colour it was given
    // back to SetColor without starting an endless chain of events.
    if (!IsNumber(color) || Equal(color, m_color)) return;
    // The colour is kept as given, not rebuilt from the components. It is stored before
    // place_handles because the slider's handler compares with m_color.
    m_color = color;
    const HSBColor hsb = HSBColor::FromColor(color);
    m_hue = Clamp01(hsb.h);
    m_saturation = Clamp01(hsb.s);
    m_brightness = Clamp01(hsb.b);
    place_handles();
    m_onColorChangeCallback(this, m_color);
}

void kplGui3dColorProController::SetHSB(float h, float s, float b) {
    // Checked before clamping, which is no filter for NaN; a single NaN leaves all three
    // components unchanged.
    if (std::isnan(h) || std::isnan(s) || std::isnan(b)) return;
    h = Clamp01(h);
    s = Clamp01(s);
    b = Clamp01(b);
    // Compared after clamping, so SetHSB(0, 0, 5) on a new picker becomes (0, 0, 1), which it
    // already has, and does nothing.
    if (h == m_hue && s == m_saturation && b == m_brightness) return;
    m_hue = h;
    m_saturation = s;
    m_brightness = b;
    // the colour of the components as stored, so that it always matches them
    m_color = HSBColor(h, s, b, 1).ToColor();
    place_handles();
    m_onColorChangeCallback(this, m_color);
}

// ---- presets

void kplGui3dColorProController::store_preset(int id, const Color& color) {
    // Swatch presses and SetPresetColor both end here, so this one check guards the array for
    // both.
    if (id < 0 || id >= kPresets || !IsNumber(color)) return;
    // compared as stored, so a colour that 8 bits cannot hold exactly counts as kept
    const engine::Color32 stored(color);
    auto& entry = m_presets[static_cast<std::size_t>(id)];
    // An untouched preset is opaque black, so storing that colour in it changes nothing and raises
    // no event.
    if (stored == entry) return;
    entry = stored;
    // The preset is kept and announced even when its swatch or the swatch's mesh is missing; only
    // the painting is left out.
    if (kplIGui3dButtonProController* s = swatch(id); s && s->item() && s->item()->mesh())
        s->item()->mesh()->set_color(stored);
    // Handlers receive the 8-bit colour as stored, which can differ slightly from the one passed
    // in.
    m_onColorPresetChangeCallback(this, id, stored);
}

void kplGui3dColorProController::SetPresetColor(int id, const Color& color) { store_preset(id, color); }

void kplGui3dColorProController::onPresetSave(kplIGui3dButtonProController* s) {
    kplIGui3dButtonMatrixProController* grid = m_presetsHandler.get();
    // A missing grid gives -1 and takes the same way out as a button that has no valid index.
    const int id = grid ? grid->GetButtonID(s) : -1;
    if (id < 0) return;
    store_preset(id, m_color);
}

void kplGui3dColorProController::onPresetApply(kplIGui3dButtonProController* s) {
    kplIGui3dButtonMatrixProController* grid = m_presetsHandler.get();
    const int id = grid ? grid->GetButtonID(s) : -1;
    if (id < 0 || id >= kPresets) return;
    // Goes through SetColor, so the handle and the slider follow the preset, and tapping a swatch
    // that holds the current colour raises no event.
    SetColor(m_presets[static_cast<std::size_t>(id)]);
}

// Paints a swatch in place of the button's own looks. LongDown and Disable are left alone, so a
// colour just saved by a long press stays visible on the swatch.
void kplGui3dColorProController::onSwatchState(kplIGui3dButtonProController* s, EGfxState state) {
    kplIGui3dButtonMatrixProController* grid = m_presetsHandler.get();
    const int id = grid ? grid->GetButtonID(s) : -1;
    if (id < 0 || id >= kPresets) return;
    kplIGui3dMesh* mesh = s->item() ? s->item()->mesh() : nullptr;
    if (!mesh) return;
    if (state == EGfxState::NotSelected) {
        // The resting look is sent again on every Update, so this also restores the preset's
        // colour after a press.
        mesh->set_color(m_presets[static_cast<std::size_t>(id)]);
    } else if (state == EGfxState::Selected) {
        // The skin is asked for at each press, not remembered; without one the swatch keeps its
        // colour.
        if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) mesh->set_color(skin->selectionColor());
    }
}

/*
 * Builds a colour picker out of a hue ring with a draggable handle, a brightness slider, a grid of
 * preset swatches and a separator line, and keeps them in step with one current colour. onAwake
 * creates the parts and connects their callbacks, and the base item then calls back for layout,
 * layer and transparency. Hue, saturation and brightness are shared state: a drag turns the
 * handle's place into them, and the setters write them and call update_handlers for the way back.
 * m_useHsl picks between an RGB path on m_color and an HSL path on m_hslColor. Positions count
 * from a part's top left corner, with y falling downwards.
 */
#include "widgets/entry/kplGui3dTavRGBProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/HSBColor.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshColorCircle.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dDisc.h"
#include "toolkit/panels/kplGui3dKeyFace.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <optional>
#include <string>

using engine::Color;
using engine::Color32;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using EGfxState = kplGui3dTavButtonPresetProControllerEGfxState;
using kpl::Stage::Gui::System;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kRingSteps = 512;
constexpr float kRingThickness = 0.2f;
// the edge round a swatch close to the page, as a share of the swatch's face
constexpr float kEdgeShare = 0.035f;
// the handle's dark gap inside its white outline
const Color kGapColor(0.08f, 0.08f, 0.08f, 1);

// Callers must keep NaN out, since std::clamp gives no defined order for it; SetHSB tests for NaN
// before it clamps.
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Only NaN is refused; infinities pass. The setters need this test because comparisons with NaN
// are false, so Equal would report a change and NaN would reach the stored colour.
bool IsNumber(const Color& c) { return !std::isnan(c.r) && !std::isnan(c.g) && !std::isnan(c.b) && !std::isnan(c.a); }

// A part's object under `parent` at local (0, 0, z) on the parent's layer, named `name`.
void Attach(kplIGui3dItem* item, engine::SceneObject& parent, const char* name, float z) {
    // A part that could not be created is skipped here, so callers may pass the item without
    // testing its transform.
    if (!item || !item->transform()) return;
    item->set_name(name);
    item->transform()->SetParent(&parent.transform(), false);
    item->transform()->set_localPosition({0, 0, z});
    item->set_layer(parent.layer());
}

// Keeps z, which onAwake chose to order the parts in depth. The item must have a transform.
void SetLocalXY(kplIGui3dItem& item, float x, float y) {
    const float z = item.transform()->localPosition().z;
    item.transform()->set_localPosition({x, y, z});
}

// `color` with its brightness replaced by `b`.
Color WithBrightness(const Color& color, float b) {
    HSBColor hsb = HSBColor::FromColor(color);
    hsb.b = b;
    return hsb.ToColor();
}

// Drops the alpha of the conversion result, so that the colour handed out is fully opaque.
Color Opaque(const Color32& c) { return Color(Color32(c.r, c.g, c.b, 255)); }

Color HslColor(const HSLColor& hsl) { return Color(HSLColor::HSLToColor32(hsl)); }

} // namespace

kplGui3dTavRGBProController::kplGui3dTavRGBProController() = default;
kplGui3dTavRGBProController::~kplGui3dTavRGBProController() = default;

// Compares squared distance over all four channels with 1e-10, which means a distance under
// 0.00001. One 8-bit step in one channel is about 0.0039 and so still counts as a change.
bool kplGui3dTavRGBProController::Equal(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    constexpr float kEpsilon = 1e-5f * 1e-5f;
    return dr * dr + dg * dg + db * db + da * da < kEpsilon;
}

// ---- building

void kplGui3dTavRGBProController::onAwake(engine::Component* behaviour) {
    // Each part gets its own small z offset: more negative lies nearer the viewer. The label is at
    // -0.001, the ring at -0.002, the swatch edges at -0.0029, and the handle, grid, slider and
    // separator at -0.003.
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    // Without a scene object nothing is built; later methods therefore test the parts for null
    // before using them.
    if (!obj) return;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    // m_baseItem is set only once CreateItem has returned, so a layout requested during that call
    // ends at the null test in update_presentation. The label goes in by address because it is
    // created further down.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_parts_to_layer(layer); },
                                                 .transparency = [this](float t) { set_parts_transparency(t); }});
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (skin) mesh->set_color(skin->backgroundColor());
        mesh->set_texture(nullptr);
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    // the hue ring, built once at unit size; a layout only resizes it
    m_colorMesh = std::make_unique<kplGui3dMeshColorCircle>();
    m_colorMesh->Init();
    if (engine::SceneObject* ring = m_colorMesh->gameObject()) {
        ring->set_name("_colorMesh");
        ring->transform().SetParent(&obj->transform(), false);
        ring->transform().set_localPosition({0, 0, -0.002f});
        ring->set_layer(obj->layer());
    }
    m_colorMesh->set_steps(kRingSteps);
    // a track as wide as the handle, so that the handle at full saturation lies on it
    // (its centre 3/8 of the side from the ring's centre, its width a quarter of the side)
    m_colorMesh->set_thickness(kRingThickness);
    // Steps and thickness have to be in place before this single rebuild, as later layouts change
    // only the size.
    m_colorMesh->Rebuild();
    m_colorMesh->set_color(Color::white());
    // the skin's band fill is plain white, so the ring shows its own colours
    if (skin) m_colorMesh->set_texture(skin->borderTexture());

    // the handle
    m_colorHandler = System::CreateButtonRef();
    // Kept in a member because every move of the handle writes this z again, both from a drag and
    // from update_handlers. The outline and the gap are children with smaller offsets, which puts
    // them at -0.0035 and -0.00325 in the picker.
    m_colorHandlerZPosition = -0.003f;
    if (kplIGui3dButtonProController* handle = m_colorHandler.get(); handle && handle->item()) {
        kplIGui3dItem* item = handle->item();
        Attach(item, *obj, "_colorHandler", m_colorHandlerZPosition);
        // a list holding the picker does not scroll with the drag
        if (kplSelectable* selectable = item->selectable()) selectable->set_parentNotify(false);
        handle->set_label("");
        handle->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            if (skin) kplGui3dDisc::ShowFilled(*mesh, *skin); // a round knob
            mesh->set_color(Color::white());
        }
        // a white outline, so that the handle shows on the track of its own colour
        if (engine::SceneObject* handleObj = item->gameObject()) {
            m_colorHandlerRing = kplGui3dPanelParts::CreatePicture(*handleObj, "_colorHandlerRing", -0.0005f);
            kplIGui3dItem* ring = m_colorHandlerRing ? m_colorHandlerRing->item() : nullptr;
            if (kplIGui3dMesh* mesh = ring ? ring->mesh() : nullptr) {
                if (skin) kplGui3dDisc::ShowRing(*mesh, *skin);
                mesh->set_color(Color::white());
            }
            // a dark gap between the face and the outline, so that a handle as light as
            // its outline (white, at the centre) still shows as a knob
            m_colorHandlerGap = kplGui3dPanelParts::CreatePicture(*handleObj, "_colorHandlerGap", -0.00025f);
            kplIGui3dItem* gap = handleGap();
            if (kplIGui3dMesh* mesh = gap ? gap->mesh() : nullptr) {
                if (skin) kplGui3dDisc::ShowRing(*mesh, *skin);
                mesh->set_color(kGapColor);
                mesh->set_scale({kplGui3dDisc::kRingInner, kplGui3dDisc::kRingInner, 0});
            }
        }
        // These callbacks capture this, so their connections are collected in m_connections for
        // onDestroy to drop.
        m_connections.push_back(
            handle->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { onHandlerColorClicked(); }));
        // draggable first: the item's own drag handler has moved the handle under the
        // pointer when the picker's runs
        item->set_isDraggable(true);
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks())
            m_connections.push_back(callbacks->onDragCallback().Connect([this](const auto&) { onHandlerColorDrag(); }));
        m_connections.push_back(
            handle->onUpCallback().Connect([this](kplIGui3dButtonProController*) { onHandlerColorMouseUp(); }));
    }

    // the presets
    for (auto& preset : m_presetsHsl) preset = std::make_shared<HSLColor>(1, 1, 1);
    // The RGB slots start as opaque black, the colour the swatches are painted further down.
    m_presets.fill(Color32(0, 0, 0, 255));
    // A failing factory costs only the preset buttons: m_presetsHandler stays empty,
    // GetPresetButton returns null and the rest of the picker is still built.
    try {
        m_presetsHandler = vnFactory::CreateButtonMatrix();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("colour picker: no preset buttons (") + e.what() + ")");
    }
    if (kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get(); grid && grid->item()) {
        Attach(grid->item(), *obj, "_presetsHandler", -0.003f);
        grid->CreateMatrix(6, 2);
        if (kplIGui3dMesh* mesh = grid->item()->mesh()) mesh->set_isEmpty(true);
        int id = 0;
        for (kplIGui3dTavButtonPresetProController* button : grid->buttons()) {
            if (!button) continue;
            // named by its id, so a scripted user can reach it ("_preset0" .. "_preset11")
            if (kplIGui3dItem* cell = button->item()) cell->set_name(PresetName(id));
            ++id;
            button->set_label("");
            if (kplIGui3dMesh* mesh = button->item() ? button->item()->mesh() : nullptr) {
                if (skin) mesh->set_texture(skin->tavPresetTexture());
                mesh->set_color(Color::black());
            }
            // One button serves two gestures: a long press stores the current colour in the slot,
            // a click takes the slot's colour.
            button->set_longDown(true);
            m_connections.push_back(button->onLongDownCallback().Connect(
                [this](kplIGui3dTavButtonPresetProController* b) { onPresetSave(b); }));
            m_connections.push_back(button->onClickedCallback().Connect(
                [this](kplIGui3dTavButtonPresetProController* b) { onPresetClicked(b); }));
            button->onGfxStateCallback().Set(
                [this](kplIGui3dTavButtonPresetProController* b, EGfxState state) { onGfxPreset(b, state); });
        }
    }

    // the edges of swatches close to the page, behind the swatches
    for (int id = 0; id < kPresets; ++id) {
        auto& edge = m_presetEdges[static_cast<std::size_t>(id)];
        edge = kplGui3dPanelParts::CreatePicture(*obj, "_presetEdge" + std::to_string(id), -0.0029f);
        kplIGui3dItem* item = edge ? edge->item() : nullptr;
        if (!item) continue;
        if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) mesh->set_texture(skin->tavPresetTexture());
        // Edges start hidden; edge_presets shows one only when the swatch's colour calls for it
        // and its place is known.
        item->set_isActive(false);
    }

    // the separator over the presets; the chart draws a point (x, y) at (y, -x), a quarter
    // turn puts it back at (x, y)
    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        lines->transform().SetParent(&obj->transform(), false);
        lines->transform().set_localPosition({0, 0, -0.003f});
        // For example the point (2, -1) is drawn at (-1, -2), and turning that by 90 degrees gives
        // (2, -1) again. Without the turn the separator would stand upright.
        lines->transform().set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(Color(0.5f, 0.5f, 0.5f, 1));
    m_linesColors.fill(Color::white());
    m_linesPoints.fill(Vector3{0, 0, 0});

    // the brightness slider
    m_brightnessHandler = System::CreateSliderRef();
    if (kplIGui3dSliderProController* slider = m_brightnessHandler.get(); slider && slider->item()) {
        Attach(slider->item(), *obj, "_brightnessHandler", -0.003f);
        if (kplIGui3dMeshText* label = slider->text()) {
            label->set_text("");
            label->set_anchor(engine::TextAnchor::UpperLeft);
            label->Update();
        }
        // The slider works in the same 0 to 1 range as m_brightness and the HSL lightness, so
        // values pass between them unscaled.
        slider->set_min(0);
        slider->set_max(1);
        slider->set_step(0);
        if (kplIGui3dMesh* mesh = slider->item()->mesh()) mesh->set_isEmpty(true);
        if (kplIGui3dButtonProController* handle = slider->handler())
            m_connections.push_back(
                handle->onUpCallback().Connect([this](kplIGui3dButtonProController*) { onBrightnessMouseUp(); }));
    }
    m_zHeight = -0.003f;
}

// The connections go first, so that no callback held there can reach this object while its parts
// are being ended.
void kplGui3dTavRGBProController::onDestroy() {
    m_connections.clear();
    if (m_colorMesh) m_colorMesh->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
    if (m_lines) m_lines->Term();
}

kplIGui3dItem* kplGui3dTavRGBProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavRGBProController::text() const { return m_textItem.get(); }

kplIGui3dItem* kplGui3dTavRGBProController::handle_item() const {
    kplIGui3dButtonProController* handle = m_colorHandler.get();
    return handle ? handle->item() : nullptr;
}

kplIGui3dItem* kplGui3dTavRGBProController::presetEdge(int id) const {
    if (id < 0 || id >= kPresets) return nullptr;
    const auto& edge = m_presetEdges[static_cast<std::size_t>(id)];
    return edge ? edge->item() : nullptr;
}

kplIGui3dItem* kplGui3dTavRGBProController::handleGap() const {
    return m_colorHandlerGap ? m_colorHandlerGap->item() : nullptr;
}

// Null stands for a missing grid as well as for an id outside 0 to kPresets - 1, so one test by
// the caller covers both.
kplIGui3dTavButtonPresetProController* kplGui3dTavRGBProController::GetPresetButton(int id) const {
    kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get();
    return grid && id >= 0 && id < kPresets ? grid->GetButton(id) : nullptr;
}

Color32 kplGui3dTavRGBProController::preset(int id) const {
    return id >= 0 && id < kPresets ? m_presets[static_cast<std::size_t>(id)] : Color32{};
}

std::shared_ptr<HSLColor> kplGui3dTavRGBProController::presetHsl(int id) const {
    return id >= 0 && id < kPresets ? m_presetsHsl[static_cast<std::size_t>(id)] : nullptr;
}

// Distance between the centres of ring and handle at full saturation. layout_ring makes the handle
// a quarter of the ring's side S, which gives 3/8 of S: for S = 2.09 it is (2.09 - 0.5225) / 2 =
// 0.78375. Both sizes must be set before the result means anything, and 0 comes back when a part
// is missing.
float kplGui3dTavRGBProController::handleRadius() const {
    kplIGui3dItem* handle = handle_item();
    if (!m_colorMesh || !handle) return 0;
    return (m_colorMesh->size().x - handle->size().x) / 2;
}

// Decides whether the slider has a say: a hidden one is not given values by slider_takes, and its
// value is left out of the colour reported when the handle is released.
bool kplGui3dTavRGBProController::slider_shown() const {
    kplIGui3dSliderProController* slider = m_brightnessHandler.get();
    return slider && slider->item() && slider->item()->isActive();
}

void kplGui3dTavRGBProController::slider_takes(float value) {
    if (slider_shown()) m_brightnessHandler->SetValue(value);
}

// 0 stands for a missing slider, which would read as black, so the handle's callbacks ask
// slider_shown first.
float kplGui3dTavRGBProController::slider_value() const {
    kplIGui3dSliderProController* slider = m_brightnessHandler.get();
    return slider ? slider->value() : 0;
}

// ---- following the item

void kplGui3dTavRGBProController::move_parts_to_layer(int layer) {
    // The parts are named one by one, including the handle's outline and gap. A part added in
    // onAwake needs a line here and one in set_parts_transparency, or it will not follow the base
    // item.
    if (m_colorMesh) kplGui3dPanelParts::MoveToLayer(m_colorMesh->gameObject(), layer);
    kplGui3dPanelParts::MoveToLayer(handle_item(), layer);
    kplGui3dPanelParts::MoveToLayer(m_colorHandlerRing ? m_colorHandlerRing->item() : nullptr, layer);
    kplGui3dPanelParts::MoveToLayer(handleGap(), layer);
    for (int id = 0; id < kPresets; ++id) kplGui3dPanelParts::MoveToLayer(presetEdge(id), layer);
    if (kplIGui3dSliderProController* slider = m_brightnessHandler.get())
        kplGui3dPanelParts::MoveToLayer(slider->item(), layer);
    if (kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get())
        kplGui3dPanelParts::MoveToLayer(grid->item(), layer);
    if (m_lines) kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
}

void kplGui3dTavRGBProController::set_parts_transparency(float t) {
    if (m_colorMesh) m_colorMesh->set_transparency(t);
    if (kplIGui3dItem* handle = handle_item()) handle->set_transparency(t);
    if (kplIGui3dItem* ring = m_colorHandlerRing ? m_colorHandlerRing->item() : nullptr) ring->set_transparency(t);
    if (kplIGui3dItem* gap = handleGap()) gap->set_transparency(t);
    for (int id = 0; id < kPresets; ++id)
        if (kplIGui3dItem* edge = presetEdge(id)) edge->set_transparency(t);
    if (kplIGui3dSliderProController* slider = m_brightnessHandler.get(); slider && slider->item())
        slider->item()->set_transparency(t);
    if (kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get(); grid && grid->item())
        grid->item()->set_transparency(t);
    if (m_lines) m_lines->set_transparency(t);
}

// ---- layout

void kplGui3dTavRGBProController::layout_ring(float W, float H, float& S, float& m) {
    // Hands the ring's side S and top margin m back for the placing of the parts below. At W = 2,
    // H = 4 the side is 1.9 and the margin 0.1. At W = H = 4 the first guess of 3.8 exceeds 0.625
    // * 4 = 2.5, so the ring shrinks to 2.09 with no margin, leaving height for slider and
    // presets.
    const float D = std::min(W, H);
    S = 0.95f * D;
    m = 0.05f * D;
    if (S > 0.625f * H) {
        S *= 0.55f;
        m = 0;
    }
    if (m_colorMesh) {
        if (engine::Transform* t = m_colorMesh->transform())
            t->set_localPosition({(W - S) / 2, -m, t->localPosition().z});
        m_colorMesh->set_size({S, S, 0});
        m_colorMesh->Update();
    }
    if (kplIGui3dItem* handle = handle_item()) {
        handle->set_size({S / 4, S / 4, 0});
        if (kplIGui3dItem* ring = m_colorHandlerRing ? m_colorHandlerRing->item() : nullptr) {
            // Outline and gap take the handle's full size; the scale given to the gap's mesh in
            // onAwake is what draws it smaller.
            ring->set_size(handle->size());
            m_colorHandlerRing->Update();
        }
        if (kplIGui3dItem* gap = handleGap()) {
            gap->set_size(handle->size());
            m_colorHandlerGap->Update();
        }
        // The handle's top left corner when it is centred on the ring, which is the origin for all
        // polar arithmetic on the handle. At W = H = 4 it is (1.73875, -0.78375): the ring's
        // centre (2, -1.045) moved by half the handle's side, 0.26125.
        m_colorHandlerOffset = {W / 2 - S / 8, -m - S / 2 + S / 8, handle->transform()->localPosition().z};
        handle->transform()->set_localPosition(m_colorHandlerOffset);
    }
    // Comes last because it needs the new offset and, through handleRadius, the new sizes of ring
    // and handle. It moves the handle from the centre to the place of the current hue and
    // saturation.
    update_handlers();
}

void kplGui3dTavRGBProController::place_slider(float W, float y, float h) {
    kplIGui3dSliderProController* slider = m_brightnessHandler.get();
    kplIGui3dItem* sliderItem = slider ? slider->item() : nullptr;
    if (!sliderItem) return;
    sliderItem->set_size({W, h, 0});
    SetLocalXY(*sliderItem, 0, y);
    slider->Update();
}

// y is the grid's upper edge and also the height of the separator line.
void kplGui3dTavRGBProController::place_presets(float W, float y, float height) {
    kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get();
    if (grid && grid->item()) {
        kplIGui3dItem* item = grid->item();
        // On a very small picker the remaining height is negative: W = H = 0.1 gives S = 0.05225
        // and, with no slider, 0.1 - 0.15225 = -0.05225, which becomes 0.
        item->set_size({W, std::max(height, 0.0f), 0});
        // Uses the size read back from the item, so the grid stays centred even if its width is
        // not exactly W.
        SetLocalXY(*item, (W - item->size().x) / 2, y);
        grid->Update();
    }
    // Has to follow the grid's update, because the edges are placed from the cells' own positions
    // and sizes.
    edge_presets();
    if (m_lines) {
        m_linesPoints[0] = {0, y, 0};
        m_linesPoints[1] = {W, y, 0};
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<Color>>(m_linesColors.begin(), m_linesColors.end()));
        m_lines->Update();
    }
}

void kplGui3dTavRGBProController::set_use_shade() {
    if (kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get())
        for (kplIGui3dTavButtonPresetProController* button : grid->buttons())
            if (button) button->set_useShade(!m_useHsl);
}

// Visibility is set before anything is placed, since slider_shown and swatch_place both read the
// active flags. With W = H = 4 in RowStyle and the slider on, the ring takes 2.09, the slider
// 0.5225 below it, and the presets start at -2.6125 with a height of 1.3875.
void kplGui3dTavRGBProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y;
    kplIGui3dSliderProController* slider = m_brightnessHandler.get();
    kplIGui3dItem* sliderItem = slider ? slider->item() : nullptr;
    kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get();
    kplIGui3dItem* gridItem = grid ? grid->item() : nullptr;
    engine::SceneObject* lines = m_lines ? m_lines->gameObject() : nullptr;
    float S = 0, m = 0;
    switch (m_baseItem->eVisualStyle()) {
    case EStyle::RowStyle:
        if (sliderItem) sliderItem->set_isActive(m_withBrightness);
        if (lines) lines->set_active(true);
        if (gridItem) gridItem->set_isActive(true);
        layout_ring(W, H, S, m);
        place_slider(W, -S, S / 4);
        // The presets start right below a visible slider; without one they move up to 0.1 below S.
        if (slider_shown())
            place_presets(W, -(S + S / 4), H - S - S / 4);
        else
            place_presets(W, -(S + 0.1f), H - (S + 0.1f));
        break;
    case EStyle::IconStyle:
        if (sliderItem) sliderItem->set_isActive(true);
        if (lines) lines->set_active(false);
        if (gridItem) gridItem->set_isActive(false);
        layout_ring(W, H, S, m);
        // Centres the slider in the space under the ring. For W = 2, H = 4 the ring ends at 2.0
        // and the slider is 0.475 high, so 1.525 is free; half of that puts its top at -2.7625 and
        // leaves 0.7625 below it.
        place_slider(W, -(m + S) - (H - (m + S) - S / 4) / 2, S / 4);
        // The grid is hidden in this style, but the call is still needed: edge_presets, run from
        // it, finds the grid inactive and switches the swatch edges off. The edges are not
        // children of the grid and would otherwise stay visible.
        place_presets(W, -(S + 0.1f), H - (S + 0.1f));
        break;
    case EStyle::SummaryStyle: break;
    }
    // Runs with each layout, so the buttons pick up the current colour mode: shade is on in RGB
    // mode and off in HSL mode.
    set_use_shade();
    engine::Redraw::MarkSceneChanged();
}

// Turns hue and saturation into the handle's place. Hue 0 lies to the right and hue grows
// clockwise: with r = 0.78375, hue 0.25 and saturation 0.5, the handle sits 0.391875 straight
// below the centre.
void kplGui3dTavRGBProController::update_handlers() {
    kplIGui3dItem* handle = handle_item();
    if (!handle) return;
    const float r = handleRadius();
    // HSL mode keeps the handle on the outer circle whatever m_saturation holds.
    const float s = m_useHsl ? 1.0f : m_saturation;
    const float angle = 2 * kPi * m_hue;
    const Vector3 p = m_colorHandlerOffset + Vector3{std::cos(angle), -std::sin(angle), 0} * (r * s);
    handle->transform()->set_localPosition({p.x, p.y, m_colorHandlerZPosition});
    // In RGB mode the handle shows the colour at full brightness, so it matches the ring even when
    // the chosen colour is dark.
    if (kplIGui3dMesh* mesh = handle->mesh())
        mesh->set_color(m_useHsl ? HslColor(*m_hslColor) : WithBrightness(m_color, 1));
    engine::Redraw::MarkSceneChanged();
}

// ---- the handle

void kplGui3dTavRGBProController::onHandlerColorDrag() {
    // The inverse of update_handlers: reads where the drag has put the handle, limits it to the
    // ring and derives hue and saturation from there.
    kplIGui3dItem* handle = handle_item();
    engine::Transform* t = handle ? handle->transform() : nullptr;
    if (!t) return;
    const Vector3 local = t->localPosition();
    const Vector3 v{local.x - m_colorHandlerOffset.x, local.y - m_colorHandlerOffset.y, 0};
    const float length = v.magnitude();
    // Exactly at the centre there is no direction; the zero vector avoids a division by zero.
    const Vector3 n = length > 0 ? v / length : Vector3{0, 0, 0};
    const float r = handleRadius();
    const float d = m_useHsl ? r : length;
    // the handle stays on the ring's path; in HSL mode (saturation 1) always on its circle
    if (d > r || m_useHsl) {
        const Vector3 p = n * r + m_colorHandlerOffset;
        t->set_localPosition({p.x, p.y, m_colorHandlerZPosition});
    } else {
        t->set_localPosition({local.x, local.y, m_colorHandlerZPosition});
    }
    // Negating x and adding pi moves the jump of atan2 to the right-hand side, where hue begins
    // and ends. Straight down, n = (0, -1), gives (-pi/2 + pi) / (2 * pi) = 0.25, the hue
    // update_handlers draws there.
    m_hue = Clamp01((std::atan2(n.y, -n.x) + kPi) / (2 * kPi));
    // A pointer at distance 1 with r = 0.78375 gives 1.28 and is cut to 1, matching the handle
    // that was pulled back to the circle. A radius of 0, as before the first layout, gives 0
    // instead of dividing by it.
    m_saturation = r > 0 ? Clamp01(d / r) : 0.0f;
    const Color before = m_color;
    kplIGui3dMesh* mesh = handle->mesh();
    if (m_useHsl) {
        // A new object is made instead of changing the old one, because other holders may share it
        // through the pointer.
        m_hslColor = std::make_shared<HSLColor>(m_hue, 1, m_brightness);
        if (mesh) mesh->set_color(HslColor(*m_hslColor));
    } else {
        m_color = HSBColor(m_hue, m_saturation, m_brightness, 1).ToColor();
        if (mesh) mesh->set_color(HSBColor(m_hue, m_saturation, 1, 1).ToColor());
    }
    engine::Redraw::MarkSceneChanged();
    // Drag events that leave the colour within Equal's tolerance are not reported.
    if (!Equal(before, m_color)) m_onColorChangeCallback(this, m_color);
}

void kplGui3dTavRGBProController::onHandlerColorMouseUp() {
    if (m_onMouseUpCallback.Empty()) return;
    Color color;
    if (m_useHsl) {
        HSLColor hsl = HSLColor::RGBToHSL(m_color);
        if (slider_shown()) hsl.set_L(slider_value());
        color = Opaque(HSLColor::HSLToColor32(hsl));
    } else {
        // Only the reported colour takes the slider's brightness; m_color keeps its own.
        color = slider_shown() ? WithBrightness(m_color, slider_value()) : HSBColor::FromColor(m_color).ToColor();
    }
    m_onMouseUpCallback(this, color);
}

// In RGB mode a click on the handle resets the picker to white. Saturation 0 makes update_handlers
// put the handle at the ring's centre. The result goes out through the mouse-up callback, and a
// picker that is already white reports nothing.
void kplGui3dTavRGBProController::onHandlerColorClicked() {
    if (m_useHsl) return;
    m_brightness = 1;
    m_saturation = 0;
    m_hue = 0;
    const Color white = Color::white();
    if (Equal(white, m_color)) return;
    m_color = white;
    update_handlers();
    m_onMouseUpCallback(this, slider_shown() ? WithBrightness(white, slider_value()) : white);
}

// Runs when the slider's handle is released, so listeners get one call per adjustment. In RGB mode
// m_color is left as it was and only the reported colour carries the new brightness.
void kplGui3dTavRGBProController::onBrightnessMouseUp() {
    if (m_onMouseUpCallback.Empty()) return;
    if (m_useHsl) {
        m_hslColor->set_L(slider_value());
        m_onMouseUpCallback(this, HslColor(*m_hslColor));
    } else {
        m_onMouseUpCallback(this, WithBrightness(m_color, slider_value()));
    }
}

// ---- the colour

void kplGui3dTavRGBProController::SetColor(const Color& color) {
    // Setting the current colour again does nothing, which also stops a listener that sets back
    // the colour it has just received from looping.
    if (!IsNumber(color) || Equal(color, m_color)) return;
    m_color = color;
    // A fully transparent colour is taken as opaque; any other alpha is kept.
    if (m_color.a == 0) m_color.a = 1;
    if (m_useHsl) {
        HSLColor hsl = HSLColor::RGBToHSL(m_color);
        hsl.set_S(1);
        slider_takes(static_cast<float>(hsl.L()));
        m_hue = static_cast<float>(hsl.H());
        m_saturation = static_cast<float>(hsl.S());
        m_brightness = static_cast<float>(hsl.L());
    } else {
        const HSBColor hsb = HSBColor::FromColor(m_color);
        // For (0.5, 0, 0) the slider goes to 0.5, while hue 0 and saturation 1 put the handle at
        // the far right, painted pure red.
        slider_takes(hsb.b);
        m_hue = Clamp01(hsb.h);
        m_saturation = Clamp01(hsb.s);
        m_brightness = Clamp01(hsb.b);
    }
    // The handle is moved before listeners are told, so a callback that looks at the picker sees
    // it up to date.
    update_handlers();
    m_onColorChangeCallback(this, m_color);
}

// Keeps the caller's object itself, not a copy. Null is ignored. There is no test for an equal
// colour, so setting the same one again runs the change callback again.
void kplGui3dTavRGBProController::SetColor(std::shared_ptr<HSLColor> color) {
    if (!color) return;
    m_hslColor = std::move(color);
    slider_takes(static_cast<float>(m_hslColor->L()));
    m_hue = static_cast<float>(m_hslColor->H());
    m_saturation = static_cast<float>(m_hslColor->S());
    m_brightness = static_cast<float>(m_hslColor->L());
    update_handlers();
    m_onColorChangeCallback(this, m_color);
}

void kplGui3dTavRGBProController::SetHSB(float h, float s, float b) {
    if (std::isnan(h) || std::isnan(s) || std::isnan(b)) return;
    // Compares the raw arguments exactly, before clamping. A hue of 1.2 is therefore let through
    // and stored as 1.
    if (h == m_hue && s == m_saturation && b == m_brightness) return;
    m_hue = Clamp01(h);
    m_saturation = Clamp01(s);
    m_brightness = Clamp01(b);
    // the colour of the values as stored, so that it always matches them
    m_color = HSBColor(m_hue, m_saturation, m_brightness, 1).ToColor();
    update_handlers();
    m_onColorChangeCallback(this, m_color);
}

// The value is a percentage: 50 sets the slider to 0.5. NaN is ignored.
void kplGui3dTavRGBProController::SetBrightness(float value) {
    if (kplIGui3dSliderProController* slider = m_brightnessHandler.get(); slider && !std::isnan(value))
        slider->SetValue(value / 100);
}

// ---- presets

int kplGui3dTavRGBProController::preset_id(const kplIGui3dTavButtonPresetProController* button) const {
    // Gives a negative result for a null button, a missing grid or an id beyond the slots, so
    // callers need only test for less than 0 before indexing the preset arrays.
    kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get();
    const int id = grid && button ? grid->GetButtonID(button) : -1;
    return id < kPresets ? id : -1;
}

void kplGui3dTavRGBProController::paint_preset(int id, const Color& color) {
    kplIGui3dTavButtonPresetProController* button = GetPresetButton(id);
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) mesh->set_color(color);
    // Whether a swatch needs an edge depends on its colour, so each repaint has to work the edges
    // out again.
    edge_presets();
}

// On false both outputs are left as they were. That happens for a missing cell and also for a
// hidden grid, which is how edges disappear along with the presets.
bool kplGui3dTavRGBProController::swatch_place(int id, Vector3& centre, Vector3& face) const {
    kplIGui3dTavButtonPresetProController* button = GetPresetButton(id);
    kplIGui3dItem* cell = button ? button->item() : nullptr;
    kplIGui3dTavButtonMatrixProController* grid = m_presetsHandler.get();
    kplIGui3dItem* gridItem = grid ? grid->item() : nullptr;
    if (!cell || !gridItem || !gridItem->isActive() || !m_baseItem) return false;
    // the swatch's face: its mesh scaled down about the cell's centre
    const Vector3 scale = cell->mesh() ? cell->mesh()->scale() : Vector3{1, 1, 1};
    // A cell of 1 by 1 with a mesh scale of 0.8 has a face of 0.8 by 0.8 around the point (0.5,
    // -0.5) from the cell's corner.
    face = {cell->size().x * scale.x, cell->size().y * scale.y, 0};
    // the cell's centre in the picker: the grid's place plus the cell's in it
    centre = gridItem->transform()->localPosition() + cell->transform()->localPosition() +
             Vector3{cell->size().x / 2, -cell->size().y / 2, 0};
    return true;
}

float kplGui3dTavRGBProController::edge_width(int id, const Vector3& face) const {
    // 0.035 of the face, but no wider than half the room the face leaves in its cell, so
    // that it stays off the neighbouring swatches and inside the grid
    kplIGui3dTavButtonPresetProController* button = GetPresetButton(id);
    kplIGui3dItem* cell = button ? button->item() : nullptr;
    const float b = kEdgeShare * std::min(face.x, face.y);
    // The difference covers both sides, hence the division by 4 for half the room on one side. In
    // a cell of 1, a face of 0.8 gets min(0.028, 0.05) = 0.028, and a face of 0.96 gets
    // min(0.0336, 0.01) = 0.01.
    return cell ? std::min(b, std::min(cell->size().x - face.x, cell->size().y - face.y) / 4) : b;
}

void kplGui3dTavRGBProController::edge_presets() {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    for (int id = 0; id < kPresets; ++id) {
        kplIGui3dItem* edge = presetEdge(id);
        if (!edge) continue;
        kplIGui3dTavButtonPresetProController* button = GetPresetButton(id);
        kplIGui3dMesh* swatch = button && button->item() ? button->item()->mesh() : nullptr;
        Vector3 at{}, face{};
        std::optional<Color> colour;
        if (skin && swatch && swatch_place(id, at, face))
            colour = kplGui3dKeyFace::EdgeOf(swatch->color(), skin->tavBackgroundColorB(), skin->textColor());
        // An empty result covers a missing skin, a swatch without a place and a colour for which
        // EdgeOf returns nothing; in each case the edge is hidden.
        edge->set_isActive(colour.has_value());
        if (!colour) continue;
        const float grow = edge_width(id, face);
        const Vector3 size{face.x + 2 * grow, face.y + 2 * grow, 0};
        edge->set_size(size);
        // Goes from the swatch's centre back to a top left corner, so the edge stands out equally
        // on all four sides.
        SetLocalXY(*edge, at.x - size.x / 2, at.y + size.y / 2);
        if (kplIGui3dMesh* mesh = edge->mesh()) mesh->set_color(*colour);
        m_presetEdges[static_cast<std::size_t>(id)]->Update();
    }
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavRGBProController::SetPresetColor(int id, const Color& color) {
    if (id < 0 || id >= kPresets || !IsNumber(color)) return;
    const auto i = static_cast<std::size_t>(id);
    kplIGui3dTavButtonPresetProController* button = GetPresetButton(id);
    if (m_useHsl) {
        const RGBColor rgb = HSLColor::HSLToRGB(HSLColor::RGBToHSL(color));
        m_presets[i] = Color32(rgb.R(), rgb.G(), rgb.B(), 255);
    } else {
        m_presets[i] = Color32(color);
    }
    // The slot is filled even when there is no button, so preset() still returns the colour.
    if (button) button->set_shadeAlpha(0);
    // Paints the stored 8-bit value, so the swatch shows exactly what preset() returns.
    paint_preset(id, Color(m_presets[i]));
}

void kplGui3dTavRGBProController::SetPresetColor(int id, std::shared_ptr<HSLColor> color) {
    if (id < 0 || id >= kPresets || !color) return;
    // Has to be worked out before the move below, which leaves color empty.
    const Color shown = HslColor(*color);
    m_presetsHsl[static_cast<std::size_t>(id)] = std::move(color);
    paint_preset(id, shown);
}

void kplGui3dTavRGBProController::onPresetClicked(kplIGui3dTavButtonPresetProController* button) {
    const int id = preset_id(button);
    if (id < 0) {
        engine::Log::Error("error");
        return;
    }
    const auto i = static_cast<std::size_t>(id);
    if (m_useHsl) {
        // Slots hold a real object from onAwake on, and the setter refuses null, so no test is
        // needed. The local pointer also keeps the colour alive if a callback replaces the slot.
        const std::shared_ptr<HSLColor> preset = m_presetsHsl[i];
        slider_takes(static_cast<float>(preset->L()));
        // Runs the change callback first, so listeners hear of the new colour before they hear
        // which preset was clicked.
        SetColor(preset);
        m_onColorPresetClickCallback(this, id, HslColor(*preset));
    } else {
        const Color preset(m_presets[i]);
        SetColor(HSBColor::FromColor(preset).ToColor());
        if (m_onColorPresetClickCallback.Empty()) return;
        // SetColor returns early when the preset is already the current colour and then leaves the
        // slider alone; this puts the slider on the preset's brightness in that case too.
        slider_takes(HSBColor::FromColor(preset).b);
        m_onColorPresetClickCallback(this, id, preset);
    }
}

// Stores the current colour in the slot of the button held down. Unlike SetPresetColor, it reports
// the change to listeners.
void kplGui3dTavRGBProController::onPresetSave(kplIGui3dTavButtonPresetProController* button) {
    const int id = preset_id(button);
    if (id < 0) return;
    const auto i = static_cast<std::size_t>(id);
    if (m_useHsl) {
        m_presetsHsl[i] = m_hslColor;
        const Color stored = HslColor(*m_hslColor);
        paint_preset(id, stored);
        m_onColorPresetChangeCallback(this, id, stored);
    } else {
        // the preset keeps the colour opaque
        m_presets[i] = Color32(m_color);
        m_presets[i].a = 255;
        if (button) button->set_shadeAlpha(0);
        const Color stored(m_presets[i]);
        paint_preset(id, stored);
        m_onColorPresetChangeCallback(this, id, stored);
    }
}

// Selection changes only the paint. The slot keeps its colour, and that is what is painted back
// when the selection ends; other states leave the swatch alone.
void kplGui3dTavRGBProController::onGfxPreset(kplIGui3dTavButtonPresetProController* button, EGfxState state) {
    const int id = preset_id(button);
    if (id < 0) return;
    const auto i = static_cast<std::size_t>(id);
    if (state == EGfxState::Selected) {
        if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) paint_preset(id, skin->selectionColor());
    } else if (state == EGfxState::NotSelected) {
        paint_preset(id, m_useHsl ? HslColor(*m_presetsHsl[i]) : Color(m_presets[i]));
    }
}

/*
 * Builds and runs one hour row of the chronothermostat: a button as the body, with a slider, a
 * value text and a line placed on it. onAwake creates the parts and hooks the handlers; after that
 * update_presentation, run from Update and from the body's layout callback, places whatever parts
 * exist. A slider change rewrites the value text. A long press on the handle opens a numeric pad,
 * whose confirmed entry goes back through the slider and so through the same change handler.
 * m_destroyed stops layout and new pads once teardown has begun.
 */
#include "widgets/climate/kplGui3dTavChronothermostatSliderProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"

#include <exception>
#include <memory>
#include <vector>

using engine::Vector3;

namespace {

// The literal is in two pieces because a hex escape takes every hex digit that follows it: "\xB0C"
// would be read as one escape with C as its last digit. The bytes C2 B0 are the degree sign in
// UTF-8.
constexpr const char* kUnit = "\xC2\xB0"
                              "C";

} // namespace

kplGui3dTavChronothermostatSliderProController::kplGui3dTavChronothermostatSliderProController() = default;

kplGui3dTavChronothermostatSliderProController::~kplGui3dTavChronothermostatSliderProController() = default;

std::string kplGui3dTavChronothermostatSliderProController::FormatValue(float value) {
    // the invariant culture given outright: the text is the same whatever the thread's
    // culture is
    return platform::FormatNumber(value, "G7", platform::Culture::Invariant());
}

// The base button has to come first, since the other parts are parented to its item. If there is
// no item the row stays without parts, which is why the other methods test each part before using
// it.
void kplGui3dTavChronothermostatSliderProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    engine::SceneObject* obj = body->gameObject();
    // These callbacks are hooked before the slider, text and line exist, so they must cope with a
    // half-built row.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { apply_layer(layer); },
                                       .transparency = [this](float t) { apply_transparency(t); }});
    const float r = vnUtility::CalculateHeightRow(0);
    if (kplIGui3dMeshText* label = m_base.text()) {
        // The label needs its final font size already here: update_presentation measures "000"
        // before it sets the size again, and the slider's width follows from that measurement.
        label->set_fontSize(0.3f * r);
        label->Update();
    }
    m_base.onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
    body->set_isInteractive(false);
    // Without a skin the row falls back to a black body and a white value text.
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_color(skin ? skin->tavBackgroundColorB() : engine::Color::black());
        mesh->set_texture(nullptr);
        mesh->Update();
    }
    // Smaller z is nearer the viewer, so the text and the line, at depth - 0.001, lie just in
    // front of the body.
    const float depth = m_base.zHeight();

    m_slider = kpl::Stage::Gui::System::CreateSliderRef();
    if (kplIGui3dSliderProController* slider = m_slider.get(); slider && slider->item()) {
        slider->item()->transform()->SetParent(body->transform(), false);
        slider->item()->set_layer(body->layer());
        if (kplIGui3dMeshText* text = slider->text()) {
            text->set_text("");
            text->Update();
        }
        if (kplIGui3dButtonProController* handle = slider->handler()) {
            handle->set_longDown(true);
            // Added with += so that handlers the handle already has are kept.
            handle->onLongDownCallback() += [this](kplIGui3dButtonProController*) { onHandleLongDown(); };
        }
    }

    m_textValue = std::make_unique<kplGui3dMeshText>(0);
    m_textValue->Init();
    if (engine::SceneObject* text = m_textValue->gameObject()) {
        text->transform().SetParent(&obj->transform(), false);
        text->set_name("_textValue");
        text->set_layer(obj->layer());
        text->transform().set_localPosition({0, 0, depth - 0.001f});
    }
    m_textValue->set_color(skin ? skin->tavSelectionColor() : engine::Color::white());
    m_textValue->set_anchor(engine::TextAnchor::MiddleRight);
    m_textValue->set_overflow(false);
    m_textValue->Update();

    if (kplIGui3dSliderProController* slider = m_slider.get()) {
        // Hooked before SetPosition, so a change raised by that call writes the text with the
        // unit; the plain text set afterwards replaces it.
        slider->onChangeCallback().Set([this](kplIGui3dSliderProController*) { on_value_changed(); });
        slider->SetPosition(0.5f);
        // the first value is shown without the unit until the value changes
        m_textValue->set_text(FormatValue(slider->value()));
        m_textValue->Update();
    }

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(&obj->transform(), false);
        t.set_localPosition({0, 0, depth - 0.001f});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(engine::Color::black());
    m_linesColors.fill(engine::Color::white());
    // Only z lasts from here; each layout pass overwrites x and y.
    m_linesPoints.fill(Vector3{0, 0, 0});
}

void kplGui3dTavChronothermostatSliderProController::onDestroy() {
    if (m_destroyed) return;
    // Set before anything is ended, so that a layout callback arriving during teardown returns at
    // once and a long press opens no new pad.
    m_destroyed = true;
    // an open pad covers the screen with handlers into this row: it goes with the row
    close_pad();
    if (m_textValue) m_textValue->Term();
    m_base.onDestroy();
    if (m_lines) m_lines->Term();
}

void kplGui3dTavChronothermostatSliderProController::Update() {
    m_base.Update();
    update_presentation();
}

// Reads the value back from the slider, so the text shows what the slider holds after its own
// clamping and snapping, not what was asked for.
void kplGui3dTavChronothermostatSliderProController::on_value_changed() {
    kplIGui3dSliderProController* slider = m_slider.get();
    if (!slider || !m_textValue) return;
    m_textValue->set_text(FormatValue(slider->value()) + kUnit);
    m_textValue->Update();
}

void kplGui3dTavChronothermostatSliderProController::onHandleLongDown() {
    // m_numericPad also serves as the "pad is open" flag.
    if (m_numericPad || m_destroyed) return;
    kplIGui3dSliderProController* slider = m_slider.get();
    kplIGui3dItem* body = m_base.item();
    if (!slider || !body) return;
    kplControllerRef<kplIGui3dTavNumericPadProController> ref;
    // A factory failure is logged and leaves the row as it was, since m_numericPad is assigned
    // only once a usable pad exists.
    try {
        ref = vnFactory::CreateTavNumericPad("_numPad");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("chronothermostat slider: no numeric pad: ") + e.what());
        return;
    }
    kplIGui3dTavNumericPadProController* pad = ref.get();
    if (!pad || !pad->item()) return;
    // Stored before the layout call below, because update_presentation finds the pad through this
    // member.
    m_numericPad = ref;
    pad->SetText(slider->value());
    pad->item()->set_layer(body->layer());
    update_presentation();
    pad->onCloseNumericPad().Set([this](kplIGui3dTavNumericPadProController*) { on_pad_close(); });
    pad->onSaveNumericPad().Set([this](kplIGui3dTavNumericPadProController*) { on_pad_save(); });
    pad->Update();
    // The first pass gave the pad its size before its own Update; this one places it again
    // afterwards.
    update_presentation();
}

void kplGui3dTavChronothermostatSliderProController::on_pad_close() { close_pad(); }

void kplGui3dTavChronothermostatSliderProController::on_pad_save() {
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    kplIGui3dSliderProController* slider = m_slider.get();
    if (!pad || !slider) return;
    bool correctValue = false;
    const double value = pad->GetValue(correctValue);
    // The slider takes the value before the handle's release is raised, so a listener already
    // reads the new value and can treat a typed entry like a drag.
    if (correctValue) slider->SetValue(static_cast<float>(value));
    // raised for an entry that did not parse too: the owner reads the unchanged value
    if (kplIGui3dButtonProController* handle = slider->handler(); handle && !handle->onUpCallback().Empty())
        handle->onUpCallback()(handle);
    close_pad();
}

void kplGui3dTavChronothermostatSliderProController::close_pad() {
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    // Emptied before the pad is destroyed, so that a layout, layer or transparency callback in
    // between no longer reaches it, and a second call finds nothing to close.
    m_numericPad = {};
    if (!pad) return;
    // nothing of a closed pad may call back into the row
    pad->onCloseNumericPad().Clear();
    pad->onSaveNumericPad().Clear();
    kplGui3dPanelParts::DestroyObject(pad);
}

void kplGui3dTavChronothermostatSliderProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body || m_destroyed) return;
    const Vector3 size = body->size();
    const float W = size.x, H = size.y, D = size.z;
    const float r = vnUtility::CalculateHeightRow(0);
    kplIGui3dMeshText* label = m_base.text();
    // m is the unit for all horizontal spacing. Without a label it is 0: the value text then sits
    // at the edge and the slider takes the full width.
    const float m = label ? label->MeasureText("000").x : 0;

    if (m_textValue) {
        m_textValue->set_containerSize({W, H, D});
        m_textValue->set_anchor(engine::TextAnchor::MiddleRight);
        m_textValue->set_fontSize(0.3f * r);
        // With m = 40 the text ends 10 inside the right edge; the label mirrors this on the left.
        m_textValue->set_offset({-0.25f * m, 0, 0});
        m_textValue->Update();
    }
    if (label) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->set_fontSize(0.3f * r);
        label->set_offset({0.25f * m, 0, 0});
        label->Update();
    }
    if (kplIGui3dSliderProController* slider = m_slider.get(); slider && slider->item()) {
        kplIGui3dItem* item = slider->item();
        // With W = 400 and m = 40 the slider asks for 240 and starts at x = (400 - 240) / 2 = 80,
        // leaving 80 free on each side.
        item->set_size({W - 4 * m, H, D});
        // The size is read back because the item may settle on another one. The y offset then
        // keeps the bottom edges together: H = 50 and a slider 30 high give -20.
        const Vector3 s = item->size();
        item->transform()->set_localPosition({(W - s.x) / 2, -(H - s.y), -0.001f});
        if (kplIGui3dMesh* mesh = item->mesh()) {
            // A clear mesh lets the body's colour show behind the slider.
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
    }
    if (m_lines) {
        m_linesPoints[0] = {0, 0, m_linesPoints[0].z};
        m_linesPoints[1] = {W, 0, m_linesPoints[1].z};
        // The chart is handed fresh copies, so later writes to the member arrays cannot alter what
        // it holds.
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(m_linesColors.begin(), m_linesColors.end()));
        m_lines->Update();
    }
    if (kplIGui3dTavNumericPadProController* pad = m_numericPad.get(); pad && pad->item()) {
        kplIGui3dItem* item = pad->item();
        item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        item->AlignToScreen(vnScreen::AlignmentMode());
        // AlignToScreen must run first: its x and y are kept and only z is replaced, which puts
        // the pad in front of the row.
        const Vector3 p = item->transform()->localPosition();
        item->transform()->set_localPosition({p.x, p.y, -2});
    }
}

// The line, the value text and an open pad have objects of their own, so each is moved along with
// the body.
void kplGui3dTavChronothermostatSliderProController::apply_layer(int layer) {
    if (kplIGui3dItem* body = m_base.item()) body->set_layer(layer);
    kplIGui3dSliderProController* slider = m_slider.get();
    kplGui3dPanelParts::MoveToLayer(slider ? slider->item() : nullptr, layer);
    if (m_lines) kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
    if (m_textValue) kplGui3dPanelParts::MoveToLayer(m_textValue->gameObject(), layer);
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    kplGui3dPanelParts::MoveToLayer(pad ? pad->item() : nullptr, layer);
}

void kplGui3dTavChronothermostatSliderProController::apply_transparency(float t) {
    if (kplIGui3dItem* body = m_base.item()) body->set_transparency(t);
    if (m_textValue) m_textValue->set_transparency(t);
    // A pad exists only while open, so it is looked up on each call.
    if (kplIGui3dTavNumericPadProController* pad = m_numericPad.get(); pad && pad->item())
        pad->item()->set_transparency(t);
}

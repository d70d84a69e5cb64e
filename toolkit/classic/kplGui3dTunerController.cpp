/*
 * Builds a widget of a slider between two buttons and leaves the value, its bounds and its step in
 * the slider; the accessors for these pass through to it and give 0 while there is none. onAwake
 * must come first: it creates the parts and hooks the base item's callbacks, which hand changes of
 * layer, transparency and interactivity on to the parts and turn a change of size into a new
 * layout. update_presentation does that layout and also installs the value's format callback. A
 * click runs through step_by into the slider, while down and up only colour the button.
 */
#include "toolkit/classic/kplGui3dTunerController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"

using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dTuner";

// "F" and the number of decimals of the step's shortest round-trip text; "F0" for a
// whole step and for a text with an exponent.
std::string FormatForStep(float step) {
    // The text "0.25" has four characters with the dot at index 1, so 4 - 1 - 1 = 2 gives "F2";
    // "5" has no dot and gives "F0". The invariant culture is needed because a culture with a
    // decimal comma would leave no '.' to find.
    const std::string text = platform::FormatNumber(step, "R", platform::Culture::Invariant());
    if (text.find_first_of("eE") != std::string::npos) return "F0";
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) return "F0";
    return "F" + std::to_string(text.size() - dot - 1);
}

} // namespace

kplGui3dTunerController::kplGui3dTunerController() = default;
kplGui3dTunerController::~kplGui3dTunerController() = default;

void kplGui3dTunerController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    kplGui3dClassicParts::CaptionFollowsScreen(*m_baseItem, m_textItem);
    // These handlers are hooked before the caption, the slider and the buttons exist, so they look
    // the members up when they run instead of capturing the parts.
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        for (const kplIGui3dBaseController* part : {static_cast<const kplIGui3dBaseController*>(m_tuner.get()),
                                                    static_cast<const kplIGui3dBaseController*>(m_add.get()),
                                                    static_cast<const kplIGui3dBaseController*>(m_sub.get())})
            kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(part), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) { update_presentation(); };
    m_baseItem->onTransparencyCallback() += [this](float t) {
        for (const kplIGui3dBaseController* part : {static_cast<const kplIGui3dBaseController*>(m_sub.get()),
                                                    static_cast<const kplIGui3dBaseController*>(m_add.get()),
                                                    static_cast<const kplIGui3dBaseController*>(m_tuner.get())})
            if (kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(part)) item->set_transparency(t);
        if (m_textItem) m_textItem->set_transparency(t);
    };
    m_baseItem->onInteractiveCallback() += [this](bool on) {
        for (const kplIGui3dBaseController* part : {static_cast<const kplIGui3dBaseController*>(m_sub.get()),
                                                    static_cast<const kplIGui3dBaseController*>(m_add.get()),
                                                    static_cast<const kplIGui3dBaseController*>(m_tuner.get())})
            if (kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(part)) item->set_isInteractive(on);
    };

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);

    m_tuner = kplGui3dClassicParts::CreateSlider(*obj, "_tuner", -0.01f, kOwner);
    if (kplIGui3dSliderController* slider = m_tuner.get()) {
        if (kplIGui3dMesh* mesh = slider->item()->mesh()) mesh->set_color(kplGui3dSystem::backgroundColor());
        slider->Update();
    }

    // Makes one end button. The handlers capture only this and a copy of increase, since the
    // locals of onAwake are gone by the time a click comes. A button that could not be made is
    // returned empty, before any handler is hooked.
    const auto makeButton = [&](const char* name, const char* caption, bool increase) {
        auto button = kplGui3dClassicParts::CreateButton(*obj, name, -0.01f, kOwner);
        kplIGui3dButtonController* b = button.get();
        if (!b) return button;
        b->onDownCallback() += [this](kplIGui3dButtonController* o) { press(o, true); };
        b->onUpCallback() += [this](kplIGui3dButtonController* o) { press(o, false); };
        b->onClickedCallback() += [this, increase](kplIGui3dButtonController*) { step_by(increase ? 1.0f : -1.0f); };
        if (kplIGui3dMesh* mesh = b->item()->mesh()) mesh->set_color(kplGui3dSystem::backgroundColor());
        if (kplIGui3dMeshText* text = b->text()) {
            text->set_anchor(engine::TextAnchor::MiddleCenter);
            text->set_fontSize(2 * kplGui3dSystem::fontSize());
            text->set_text(caption);
        }
        return button;
    };
    m_add = makeButton("_add", "+", true);
    m_sub = makeButton("_sub", "-", false);
}

// Runs at each layout, after the buttons have their sizes. It changes only the x scale of the
// caption's transform and the y part of its offset, then rebuilds the text. A missing text or
// transform, or a mark measured without width, leaves both as they were.
void kplGui3dTunerController::fit_minus() {
    kplIGui3dMeshText* text = m_sub ? m_sub->text() : nullptr;
    engine::Transform* t = text ? text->transform() : nullptr;
    if (!t) return;
    const Vector3 local = t->localScale();
    Vector3 offset = text->offset();
    // Going back to an x scale of 1 and a y offset of 0 undoes the fit that an earlier "-" may
    // have left on the same transform.
    if (text->text() != "-") {
        // another caption is shown as it is
        t->set_localScale({1, local.y, local.z});
        text->set_offset({offset.x, 0, offset.z});
        text->Update();
        return;
    }
    // The font's hyphen is half as long as its plus and sits lower, on the lower-case
    // letters' middle: stretched to the plus's length and lifted onto its bar, it keeps
    // the stroke's weight (the hyphen is as thick as the plus's bar).
    const engine::Bounds plus = text->MeasureTextBounds("+");
    const engine::Bounds hyphen = text->MeasureTextBounds("-");
    // The lossy scale over the local one leaves the scale of the parents, which turns a measured
    // distance into an offset: with parents scaled by 2 and centres 0.02 apart the offset is 0.01.
    // A local y scale of 0 gives 0 here and ends the method at the next test instead of dividing
    // by zero.
    const float scaleY = local.y != 0 ? t->lossyScale().y / local.y : 0.0f;
    if (hyphen.size().x <= 0 || plus.size().x <= 0 || scaleY == 0) return;
    // both measured as drawn now, so neither depends on an earlier fit
    offset.y = (plus.center().y - hyphen.center().y) / scaleY;
    // A plus 0.06 wide over a hyphen 0.03 wide gives an x scale of 2.
    t->set_localScale({plus.size().x / hyphen.size().x, local.y, local.z});
    text->set_offset(offset);
    text->Update();
}

// Either part may be missing, as onAwake creates nothing when it finds no scene object.
void kplGui3dTunerController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTunerController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTunerController::text() const { return m_textItem.get(); }

float kplGui3dTunerController::min() const { return m_tuner ? m_tuner->min() : 0.0f; }
void kplGui3dTunerController::set_min(float value) {
    if (m_tuner) m_tuner->set_min(value);
}
float kplGui3dTunerController::max() const { return m_tuner ? m_tuner->max() : 0.0f; }
void kplGui3dTunerController::set_max(float value) {
    if (m_tuner) m_tuner->set_max(value);
}
float kplGui3dTunerController::step() const { return m_tuner ? m_tuner->step() : 0.0f; }
void kplGui3dTunerController::set_step(float value) {
    if (!m_tuner) return;
    m_tuner->set_step(value);
    // Derived from the step that the slider reports back, not from the argument, so the decimals
    // match the step in force. Until the first call the format stays "F0".
    m_strFormatStep = FormatForStep(m_tuner->step());
}
float kplGui3dTunerController::value() const { return m_tuner ? m_tuner->value() : 0.0f; }
void kplGui3dTunerController::set_value(float value) {
    if (m_tuner) m_tuner->set_value(value);
}

// With a step of 0.5 and the suffix "kg", 2.5 gives "2.5 kg". The blank is added for an empty
// suffix too. set_suffix only stores its text, so a new suffix shows once the slider next formats
// its value.
std::string kplGui3dTunerController::on_format_info(float value) const {
    return platform::FormatNumber(value, m_strFormatStep, platform::Culture::Invariant()) + " " + m_suffix;
}

// Works on the mesh's alpha colour, so the colour that onAwake gave the button is not touched.
// Without a skin a press sets the same transparent black as a release.
void kplGui3dTunerController::press(kplIGui3dButtonController* button, bool down) {
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    mesh->set_alphaColor(down && skin ? skin->selectionColor() : engine::Color{0, 0, 0, 0});
}

// Starts from the value the slider holds now, so repeated steps add up: at 3 with a step of 0.5,
// "-" asks for 2.5.
void kplGui3dTunerController::step_by(float sign) {
    if (m_tuner) m_tuner->set_value(m_tuner->value() + sign * m_tuner->step());
}

// At a size of 1 x 0.2 the buttons are 0.2 square at x 0 and x 0.8, and the slider gets a width of
// 0.6 from x 0.2.
void kplGui3dTunerController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    if (kplIGui3dItem* sub = kplGui3dClassicParts::ItemOf(m_sub.get())) {
        sub->set_size({h, h, 0});
        sub->transform()->set_localPosition({0, 0, -0.01f});
    }
    if (kplIGui3dItem* add = kplGui3dClassicParts::ItemOf(m_add.get())) {
        add->set_size({h, h, 0});
        add->transform()->set_localPosition({w - h, 0, -0.01f});
    }
    fit_minus();
    kplIGui3dSliderController* slider = m_tuner.get();
    if (!slider) return;
    kplIGui3dItem* item = slider->item();
    // a widget at most twice as wide as high leaves the slider no width
    item->set_size({w > 2 * h ? w - 2 * h : 0.0f, h, 0});
    // The test also finds the callback set here, so later layouts leave it alone. It has to be in
    // place before the slider's Update below.
    if (!slider->onFormatInfoCallback()) slider->onFormatInfoCallback() = [this](float v) { return on_format_info(v); };
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({h, 0, p.z});
    slider->Update();
}

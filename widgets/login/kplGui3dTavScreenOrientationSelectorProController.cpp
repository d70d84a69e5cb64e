/*
 * Builds a panel with a picture and four labelled buttons on it, and turns a click on a button
 * into an orientation event. onAwake has to run first, because it creates the parts and ties the
 * panel's layout, layer and transparency changes to them. Layout works from the panel's current
 * size on each pass and keeps no sizes between passes. A click travels from the button's callback
 * through raise to the handlers held in m_onChangeRotation.
 */
#include "widgets/login/kplGui3dTavScreenOrientationSelectorProController.h"

#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <string>
#include <utility>

using engine::Vector3;

namespace {

// The width of the label's widest word in its current font.
float WidestWord(kplIGui3dMeshText& label) {
    const std::string& text = label.text();
    float widest = 0;
    std::size_t start = 0;
    // The bound includes text.size() so that the last word is handled like the others: in
    // "Landscape left" the words are [0, 9) and [10, 14), then start becomes 15 and the loop ends.
    // Empty text makes one pass and gives 0, and neighbouring separators give empty words, which
    // are skipped.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) widest = std::max(widest, label.MeasureText(text.substr(start, end - start)).x);
        start = end + 1;
    }
    return widest;
}

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// Hides only the item's own mesh, by removing its texture and making its colour clear. An item
// that is null or has no mesh is left alone.
void Clear(kplIGui3dItem* item) {
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
        mesh->Update();
    }
}

} // namespace

kplGui3dTavScreenOrientationSelectorProController::kplGui3dTavScreenOrientationSelectorProController() = default;
kplGui3dTavScreenOrientationSelectorProController::~kplGui3dTavScreenOrientationSelectorProController() = default;

void kplGui3dTavScreenOrientationSelectorProController::onAwake(engine::Component* component) {
    m_base.onAwake(component);
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplIGui3dItem* panel = m_base.item();
    if (!panel) return;
    Clear(panel);
    m_base.set_label("");
    // The layer and transparency handlers call buttons() when they run, not here, so they reach
    // the parts that are created further down.
    kplGui3dPanelParts::Follow(
        *panel, {.layout = [this] { update_presentation(); },
                 .layer = [this](int layer) { kplGui3dPanelParts::MoveToLayer(buttons(), layer); },
                 .transparency = [this](float t) { kplGui3dPanelParts::SetTransparency(buttons(), t); }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->Update();
    }

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    m_autoRotationButton = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* phone = m_autoRotationButton.get(); phone && phone->item()) {
        kplIGui3dItem* item = phone->item();
        item->set_name("_autoRotationButton");
        item->transform()->SetParent(panel->transform(), false);
        item->set_layer(panel->layer());
        Clear(item);
        if (kplIGui3dMeshText* label = phone->text()) {
            label->set_text("");
            label->Update();
        }
        if (skin) {
            phone->set_imageColor(skin->tavDefaultIconColor());
            phone->set_image(skin->tavMobileTexture());
        }
        phone->set_letterBox(true);
        item->set_isInteractive(false);
    }
    m_landscapeLeftButton = make_button("_landscapeLeftButton", "Landscape left", EVnScreenOrientation::LandscapeLeft);
    m_landscapeRightButton =
        make_button("_landscapeRightButton", "Landscape right", EVnScreenOrientation::LandscapeRight);
    m_portraitButton = make_button("_portraitButton", "Portrait", EVnScreenOrientation::Portrait);
    m_portraitUpsideDown =
        make_button("_portraitUpsideDown", "Portrait upside down", EVnScreenOrientation::PortraitUpsideDown);
    m_zHeight = m_base.zHeight() - 0.001f;
}

// Creates one button under the panel and wires its click to the given orientation. When the button
// or the panel has no item the reference is returned unwired, and layout later skips a control
// without an item.
kplControllerRef<kplIGui3dButtonProController>
kplGui3dTavScreenOrientationSelectorProController::make_button(const char* name, const char* text,
                                                               EVnScreenOrientation orientation) {
    auto button = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dItem* panel = m_base.item();
    kplIGui3dItem* item = ItemOf(button.get());
    if (!item || !panel) return button;
    button->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    item->set_name(name);
    item->transform()->SetParent(panel->transform(), false);
    item->set_layer(panel->layer());
    Clear(item);
    button->set_label(vnUtility::Translate(text));
    if (kplIGui3dMeshText* label = button->text()) {
        label->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
        label->set_overflow(false);
        label->Update();
    }
    // The orientation is captured by value since the parameter is gone by the time of a click. The
    // button itself is ignored: handlers receive the selector as sender.
    button->onClickedCallback() += [this, orientation](kplIGui3dButtonProController*) { raise(orientation); };
    return button;
}

std::array<kplIGui3dBaseController*, 5> kplGui3dTavScreenOrientationSelectorProController::buttons() const {
    return kplGui3dPanelParts::PartsOf(m_autoRotationButton, m_landscapeLeftButton, m_landscapeRightButton,
                                       m_portraitButton, m_portraitUpsideDown);
}

void kplGui3dTavScreenOrientationSelectorProController::onDestroy() {
    // Handlers go first, so a click raised while the base is torn down finds none and raise
    // returns early.
    m_onChangeRotation.Clear();
    m_base.onDestroy();
}

void kplGui3dTavScreenOrientationSelectorProController::set_onChangeRotation(
    kplIGui3dTavScreenOrientationSelectorProEvent handlers) {
    m_onChangeRotation = std::move(handlers);
}

void kplGui3dTavScreenOrientationSelectorProController::raise(EVnScreenOrientation orientation) {
    if (m_onChangeRotation.Empty()) return;
    // Runs a copy, so a handler may replace or clear m_onChangeRotation during the call without
    // changing the delegate that is executing.
    const kplIGui3dTavScreenOrientationSelectorProEvent handlers = m_onChangeRotation;
    handlers(this, orientation);
}

void kplGui3dTavScreenOrientationSelectorProController::Update() {
    m_base.Update();
    update_presentation();
}

// Positions count right and down from the top left cell, hence the negative y values. For a 90 by
// 60 panel a cell is 30 by 20, the middle column starts at x = 30, the middle row at y = -20 and
// the bottom row at y = -40.
void kplGui3dTavScreenOrientationSelectorProController::update_presentation() {
    kplIGui3dItem* panel = m_base.item();
    if (!panel) return;
    const Vector3 size = panel->size();
    const float W = size.x, H = size.y, w = W / 3, h = H / 3;
    const float z = panel->transform()->localPosition().z - 0.001f;
    const float font = 0.3f * vnUtility::CalculateHeightRow(0);
    const struct {
        kplIGui3dBaseController* control;
        float x, y;
    } cells[] = {
        {m_portraitUpsideDown.get(), (W - w) / 2, 0},
        {m_landscapeLeftButton.get(), 0, -(H - h) / 2},
        {m_autoRotationButton.get(), (W - w) / 2, -(H - h) / 2},
        {m_landscapeRightButton.get(), W - w, -(H - h) / 2},
        {m_portraitButton.get(), (W - w) / 2, -(H - h)},
    };
    for (const auto& cell : cells) {
        kplIGui3dItem* item = ItemOf(cell.control);
        if (!item) continue;
        item->set_size({w, h, 0});
        item->transform()->set_localPosition({cell.x, cell.y, z});
        if (kplIGui3dMeshText* label = cell.control->text()) {
            // Each pass starts again from the full font size, so a label shrunk for a narrow panel
            // grows back when the panel widens. The update comes before WidestWord, which measures
            // in the label's current font.
            label->set_fontSize(font);
            label->set_containerSize({w, h, 0});
            label->Update();
            // a word wider than its cell takes a smaller font rather than being cut
            const float widest = WidestWord(*label);
            // With w = 30, font = 10 and a widest word of 40 the font becomes 0.98 * 10 * 30 / 40
            // = 7.35, which leaves about 2% spare if width scales with font size. The w > 0 test
            // keeps a panel without width from setting a font size of zero.
            if (w > 0 && widest > w) {
                label->set_fontSize(0.98f * font * w / widest);
                label->Update();
            }
        }
        cell.control->Update();
    }
}

/*
 * Shows a progress strip with a message and a slider bar. onAwake builds both, and
 * update_presentation places them each time the strip or its message changes through setInfo. It
 * asks fit_text whether the message fits on one line, and that answer decides the height of both
 * text and bar.
 */
#include "widgets/login/kplGui3dTavLoginLoaderProController.h"

#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

kplGui3dTavLoginLoaderProController::kplGui3dTavLoginLoaderProController() = default;
kplGui3dTavLoginLoaderProController::~kplGui3dTavLoginLoaderProController() = default;

void kplGui3dTavLoginLoaderProController::onAwake(engine::Component* component) {
    m_base.onAwake(component);
    kplIGui3dItem* item = m_base.item();
    // Without an item nothing more is built; the later methods check for the missing parts and do
    // nothing with them.
    if (!item) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin())
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(skin->tavBackgroundColorC());
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->Update();
        }
    kplIGui3dMeshText* text = m_base.text();
    if (text) {
        text->set_overflow(false);
        text->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
        text->Update();
    }
    // The slider is created further down, so these callbacks can run while m_slider is still
    // empty.
    kplGui3dPanelParts::Follow(*item, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               if (m_slider) kplGui3dPanelParts::MoveToLayer(m_slider->item(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (m_slider && m_slider->item()) m_slider->item()->set_transparency(t);
                                           }});
    if (text) {
        // The text hangs from the strip's top edge, so the offsets set in update_presentation
        // count from there.
        text->set_anchor(engine::TextAnchor::UpperCenter);
        text->set_text("");
        text->Update();
    }

    m_slider = kpl::Stage::Gui::System::CreateSliderRef();
    if (kplIGui3dSliderProController* slider = m_slider.get(); slider && slider->item()) {
        slider->item()->transform()->SetParent(item->transform(), false);
        slider->item()->set_layer(item->layer());
        if (kplIGui3dMesh* mesh = slider->item()->mesh()) mesh->set_isEmpty(true);
        if (kplIGui3dButtonProController* handle = slider->handler(); handle && handle->item()) {
            if (kplIGui3dMesh* mesh = handle->item()->mesh()) mesh->set_isEmpty(true);
            // A handle that takes no input cannot be dragged, so the user cannot change the
            // progress shown.
            handle->item()->set_isInteractive(false);
        }
    }
    // Matches the slider, which update_presentation puts at -0.001 in z, in front of or behind
    // nothing else of this overlay.
    m_zHeight = m_base.zHeight() - 0.001f;
}

void kplGui3dTavLoginLoaderProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dTavLoginLoaderProController::setInfo(const std::string& message) {
    if (kplIGui3dMeshText* text = m_base.text()) {
        text->set_text(message);
        // A new message can change between one and two lines, so the bar has to be placed again as
        // well.
        update_presentation();
    }
}

// Returns true when the message is wider than the strip, and leaves the text in wrapping mode
// either way.
bool kplGui3dTavLoginLoaderProController::fit_text(kplIGui3dMeshText& text) {
    kplIGui3dItem* item = m_base.item();
    if (!item) return false;
    // A fifth of a row (raised only where that draws below the readable em), wrapped at
    // the spaces of a message wider than the strip.
    vnUtility::RaiseToReadable(text, "", 0.2f * vnUtility::CalculateHeightRow(0), {0, 0});
    // Overflow is on while measuring, so that the width is that of the unwrapped message; wrapping
    // is restored below before returning.
    text.set_overflow(true);
    text.Update();
    const engine::Transform* t = text.transform();
    // Scales the strip's local width by the text's total scale before comparing: a width of 2 at
    // scale 0.5 leaves room for 1, so a message measuring 1.2 wraps. The absolute value keeps a
    // mirrored parent from making the room negative.
    const float room = item->size().x * (t ? std::fabs(t->lossyScale().x) : 1.0f);
    const float width = text.MeasureText(text.text()).x;
    text.set_overflow(false);
    text.set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
    text.Update();
    // A strip that has no width yet counts as not wrapped.
    return room > 0 && width > room;
}

std::string kplGui3dTavLoginLoaderProController::label() const {
    const kplIGui3dMeshText* text = m_base.text();
    return text ? text->text() : std::string();
}

void kplGui3dTavLoginLoaderProController::set_label(const std::string& value) {
    // Only stores the text; wrapping and the bar's place stay as they were until the next layout,
    // unlike with setInfo.
    if (kplIGui3dMeshText* text = m_base.text()) text->set_text(value);
}

void kplGui3dTavLoginLoaderProController::update_presentation() {
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    const Vector3 size = item->size();
    const float W = size.x, H = size.y;
    // A message of two lines starts at the strip's top and the bar's line moves to its
    // bottom, so the second line stays clear of the bar.
    bool wrapped = false;
    if (kplIGui3dMeshText* text = m_base.text()) {
        // Set before fit_text, whose Update applies it. If the message wraps, the offset goes back
        // to zero and needs the second Update below.
        text->set_offset({0, -0.0625f * H, 0});
        wrapped = fit_text(*text);
        if (wrapped) {
            text->set_offset({0, 0, 0});
            text->Update();
        }
    }
    kplIGui3dSliderProController* slider = m_slider.get();
    kplIGui3dItem* bar = slider ? slider->item() : nullptr;
    // The message has been laid out by now, so it shows even without a slider.
    if (!bar) return;
    bar->set_size({W, 0.5f * H, 0});
    const Vector3 bs = bar->size();
    const float lower = wrapped ? 0.2f * H : 0.0f;
    // Centres the bar across the strip and lowers it by the height left over. If the bar takes the
    // size given, H = 0.4 makes it 0.2 high at y = -0.2, or at -0.28 under a wrapped message.
    bar->transform()->set_localPosition({(W - bs.x) * 0.5f, -(H - bs.y) - lower, -0.001f});
    slider->Update();
}

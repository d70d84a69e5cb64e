/*
 * Turns picks on a classic colour picker into packed 32-bit parameter writes, and shows received
 * values on that same picker. The picker is built, wired and hidden once in on_created; a click
 * activates and places it over a modal region, and losing focus hides it again. Picker events and
 * received data share _interactTime, which decides whether a colour reported during a drag may be
 * written.
 */
#include "floorplan/widgets/kplRuvoColor.h"

#include "engine/Color32.h"
#include "engine/Time.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "protocol/IFrame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplMathUtility.h"

kplRuvoColor::kplRuvoColor() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

std::uint32_t kplRuvoColor::Pack(const engine::Color& c) {
    return kplMathUtility::ColorUint32FromColor(engine::Color32(c));
}

float kplRuvoColor::now() { return engine::Time::realtimeSinceStart(); }

void kplRuvoColor::on_created() {
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dColor();
    auto* picker = dynamic_cast<::kplIGui3dColorController*>(made.controller);
    // Without a picker and its item nothing is wired and _controller stays empty; received values
    // still reach the icon, and clicks return early.
    if (!picker || !picker->item()) return;
    _controller = kplControllerRef<::kplIGui3dColorController>(picker, made.component);
    // The handlers capture a raw this, so their connections are kept in the widget's own
    // m_connections.
    m_connections.push_back(picker->onChangeCallback().Connect([this](engine::Color c) { kpl_OnColorChange(c); }));
    m_connections.push_back(picker->onChangeUpCallback().Connect([this](engine::Color c) { kpl_OnColorChangeUp(c); }));
    m_connections.push_back(
        picker->onChangeDownCallback().Connect([this](engine::Color c) { kpl_OnColorChangeDown(c); }));
    if (kplIGui3dButtonController* black = picker->black())
        m_connections.push_back(
            black->onClickedCallback().Connect([this](kplIGui3dButtonController*) { kpl_OnChangeToBlack(); }));
    if (kplIGui3dButtonController* white = picker->white())
        m_connections.push_back(
            white->onClickedCallback().Connect([this](kplIGui3dButtonController*) { kpl_OnChangeToWhite(); }));
    kplIGui3dItem* item = picker->item();
    kplRuvoPopUp::Park(*item, *this);
    item->set_isActive(false);
}

void kplRuvoColor::kpl_OnColorChange(const engine::Color& c) {
    const float t = now();
    // A press at 10.0 s stamps the time: a colour reported at 11.4 s is dropped, one at 11.5 s is
    // written and starts the interval again. Dropped colours are not queued; the release writes
    // the last one.
    if (t - _interactTime < kWriteInterval) return;
    set_value(Pack(c));
    _interactTime = t;
}

void kplRuvoColor::kpl_OnColorChangeDown(const engine::Color&) { _interactTime = now(); }

void kplRuvoColor::kpl_OnColorChangeUp(const engine::Color& c) {
    set_value(Pack(c));
    _interactTime = now();
}

void kplRuvoColor::kpl_OnChangeToBlack() {
    // Stamped before the write, so a colour reported by kpl_OnColorChange in the next 1.5 s cannot
    // replace the black.
    _interactTime = now();
    set_value(kBlack);
}

void kplRuvoColor::kpl_OnChangeToWhite() {
    _interactTime = now();
    set_value(kWhite);
}

void kplRuvoColor::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    // The stamp comes before SetColor: if the picker reports that colour as a change, the interval
    // check drops it and nothing is echoed to the sender.
    _interactTime = now();
    _value = frame.GetAsUInt();
    if (::kplIGui3dColorController* picker = _controller.get()) {
        engine::Color c = kplMathUtility::ColorFromUint32(_value);
        // Only the displayed copy becomes opaque. A received 0x000000FF shows as solid red while
        // _value keeps its alpha of 0.
        c.a = 1;
        picker->SetColor(c);
    }
    refresh_status();
}

void kplRuvoColor::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    ::kplIGui3dColorController* picker = _controller.get();
    if (_componentGui.readOnly() || !picker) return;
    // Dereferenced unchecked because on_created keeps no picker that lacks an item.
    kplIGui3dItem& item = *picker->item();
    bool transparent = true;
    switch (view_mode()) {
    case kplERuvoConponentGuiViewMode::Classic:
    case kplERuvoConponentGuiViewMode::Hidden:
        item.set_isActive(true);
        kplRuvoPopUp::AtWorldScaleOne(item);
        kplRuvoPopUp::ScaleToMapWidth(item, *_btn->item());
        kplRuvoPopUp::OnIcon(item, *_btn->item());
        break;
    case kplERuvoConponentGuiViewMode::Modal:
        item.set_isActive(true);
        kplRuvoPopUp::AtWorldScaleOne(item);
        kplRuvoPopUp::Centred(item, *_btn->item());
        transparent = false;
        break;
    default: return;
    }
    kplGui3dSystem::ShowModalRegionUnder(item, true, transparent,
                                         kplRuvoPopUp::Weak(this, [](kplRuvoColor& w) { w.kpl_OnLostFocus(); }));
}

void kplRuvoColor::kpl_OnLostFocus() {
    if (::kplIGui3dColorController* picker = _controller.get()) picker->item()->set_isActive(false);
    refresh_gui();
}

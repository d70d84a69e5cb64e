/*
 * Ties a colour light, whose node holds the colour itself, to its row and colour pop-up, and fills
 * the timer editors with copies of that row. The node's UseHSL decides at each read or write of
 * the live colour whether HSL numbers or a packed value are used. Row actions write the node or
 * its optional power switch; callbacks marked Model send the value, those marked Tav update an
 * open picker at once and the row through m_outOfView. Timer values travel as decimal text of the
 * packed colour, and ReadColorValue checks them both when shown and when stored.
 */
#include "controllers/setpoints/rgbLightMVController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "link/ITavClientController.h"
#include "link/LogicDataTunnelManager.h"
#include "link/LogicDataTunnelProtocol.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "services/HSLColor.h"
#include "services/vnFactory.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <charconv>
#include <exception>
#include <memory>
#include <utility>

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;
using Changer = SG::EChanger;

namespace {

void Log(const std::string& text) { kpl::Console::WriteLine(text); }

// A packed RGBA value as the rows' 8-bit colour (the bytes as they are).
engine::Color32 BytesOf(std::uint32_t packed) { return engine::Color32(vnColorPopUp::ColorOf(packed)); }

// The light's value in its HSL form.
std::shared_ptr<HSLColor> HslOf(const SG::RGBLight& light) {
    // GetHSLValue also fills an on flag, which is not needed here and is dropped. A new object is
    // made per call, so the row and the picker do not share one.
    double h = 0, s = 0, l = 0;
    bool on = false;
    light.GetHSLValue(h, s, l, on);
    return std::make_shared<HSLColor>(h, s, l);
}

} // namespace

std::optional<std::uint32_t> rgbLightMVController::ReadColorValue(const std::string& text) {
    // Ten characters are enough for the largest 32-bit value, 4294967295. Longer text is refused
    // even if it merely has leading zeros.
    if (text.empty() || text.size() > 10) return std::nullopt;
    // Digits alone are accepted, so a sign, a blank or a decimal point makes the text unreadable:
    // "-1" and "12.0" both give nothing.
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches what the length and digit tests let through: "4294967296" has ten digits but does
    // not fit in 32 bits, and from_chars reports it as out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Null presets are skipped, so a position in the result can differ from the position in the
// scene's list. Without a scene the list is empty.
std::vector<engine::Color32> rgbLightMVController::PresetColors(const SG::Base& node) {
    std::vector<engine::Color32> colors;
    if (SG::Scene* scene = node.scene())
        for (const SG::ColorPreset* preset : scene->colorPresets())
            if (preset) colors.push_back(vnUtility::colorToColor32(vnColorPopUp::ColorOf(preset->value())));
    return colors;
}

rgbLightMVController::rgbLightMVController(SG::RGBLight* rgbLightNode, R::ITavClientController* tav,
                                           kplIGui3dTavRowRGBProController* rgbLightGfx,
                                           const kpl::Stage::ResourcesManager* resources,
                                           std::optional<SG::Icon> iconPopUp, bool isListViewCmp,
                                           vnISceneController* vnSceneController)
    : m_node(rgbLightNode), m_tav(tav), m_gfx(rgbLightGfx), m_resources(resources), m_iconPopUp(std::move(iconPopUp)),
      m_isListViewCmp(isListViewCmp), m_options(*this, rgbLightNode, tav, vnSceneController), m_popUp(tav, [] {}) {
    construct();
}

rgbLightMVController::~rgbLightMVController() { Destroy(); }

void rgbLightMVController::construct() {
    m_options.SubscribeEditMode();
    m_reloadConnection = vnISceneController::onReloadScene().Connect([this] { on_reload(); });
    // The edit-mode and reload subscriptions above exist even when this test ends the method. The
    // tav is not tested here, but later by isValid in the value handlers.
    if (!m_node || !m_gfx || !m_resources) return;
    kplGui3dTavRowProController* base = m_gfx->baseItemRow();
    if (base) base->set_boldText(m_node->boldText);
    if (base) base->set_label(m_node->name);
    show_row_color();
    // The power switch is optional. With it the row's button follows the switch's value; without
    // it the button gets no first state here and on_switch sends a request instead.
    m_power = m_node->virtualPower;
    if (m_power) {
        m_connections.push_back(m_power->onValueChangeCallback().Connect(
            [this](SG::Base* sender, Changer changer) { onSwitchColorChange(sender, changer); }));
        m_gfx->SetSwitchState(m_power->value() != 0);
    }
    // Connected after the first colour and switch state are on the row, so anything those writes
    // raise does not return as a user's action.
    m_connections.push_back(
        m_gfx->onSwitchChangeValue().Connect([this](kplIGui3dTavRowRGBProController*) { on_switch(); }));
    m_connections.push_back(
        m_gfx->onColorPopUpClick().Connect([this](kplIGui3dTavRowRGBProController*) { open_pop_up(); }));
    m_connections.push_back(
        m_gfx->onBrightnessValueChange().Connect([this](kplIGui3dTavRowRGBProController*) { on_brightness(); }));
    m_connections.push_back(m_gfx->onClickComponentCallback().Connect([this] { m_options.onBuildOptions(); }));
    if (base) base->set_isTimed(m_node->isTimed);
    m_options.SubscribeTimerChange();
    // The lambda is the step for the light's own value; the power step is added below it. Both
    // must be bound before the node's callbacks are connected, because the Tav branches show the
    // row solely through m_outOfView.
    vnRowOutOfView::Steps steps = vnRowOutOfView::RowSteps(m_gfx, m_node, [this] { show_row_color(); });
    steps.power = [this] { show_power(); };
    m_outOfView.Bind(m_gfx, std::move(steps));
    m_connections.push_back(m_node->onGuiBehaviourChangeCallback().Connect(
        [this](SG::Base* sender) { onGuiBehaviourChangeCallback(sender); }));
    m_connections.push_back(m_node->onValueChangeCallback().Connect(
        [this](SG::Base* sender, Changer changer) { onValueChangeCallback(sender, changer); }));
    // Last, so that a rules callback raised here meets a connected handler and bound steps.
    m_node->ComputeGuiBehaviour();
}

void rgbLightMVController::Destroy() {
    // Each release stands alone; none throws.
    m_options.Destroy();
    // Steps and handlers are dropped before the pop-up closes and the pointers are cleared, so
    // none of them can run on a null node or row.
    m_outOfView.Reset();
    m_reloadConnection.Reset();
    m_connections.clear();
    // The destructor calls Destroy, and an exception leaving a destructor ends the program. The
    // failure is logged and the remaining pointers are still cleared.
    try {
        m_popUp.Close();
    } catch (const std::exception& e) {
        Log(std::string("colour light: the pop-up did not close: ") + e.what());
    }
    m_popUp.set_tav(nullptr);
    m_power = nullptr;
    m_node = nullptr;
    m_tav = nullptr;
    m_gfx = nullptr;
}

void rgbLightMVController::UpdatePresentation() {
    if (m_gfx) m_gfx->Update();
    if (kplIGui3dTavRGBProController* picker = m_popUp.picker()) picker->Update();
    if (kplIGui3dTavPopUpProController* popUp = m_popUp.popUp()) popUp->Update();
}

// Gives "-1" without a node, which includes the time after Destroy; the log lines of the timer
// methods then show that text.
std::string rgbLightMVController::referenceID() const { return m_node ? m_node->reference : "-1"; }

kplIGui3dBaseController* rgbLightMVController::baseGfx() const { return m_gfx; }

SG::Base* rgbLightMVController::nodeBase() const { return m_node; }

// ---- values

void rgbLightMVController::show_row_color() {
    if (!m_node || !m_gfx) return;
    // An HSL light hands its numbers over as they are, without a detour through 8-bit channels
    // that would round them.
    if (m_node->UseHSL())
        m_gfx->setColor(HslOf(*m_node));
    else
        m_gfx->setColor(BytesOf(m_node->value()), true);
}

void rgbLightMVController::show_picker_color() {
    kplIGui3dTavRGBProController* picker = m_popUp.picker();
    // The picker is null while the pop-up is closed, so the value handler can call this for every
    // server change without asking first.
    if (!m_node || !picker) return;
    if (m_node->UseHSL())
        picker->SetColor(HslOf(*m_node));
    else
        picker->SetColor(vnColorPopUp::ColorOf(m_node->value()));
}

void rgbLightMVController::onValueChangeCallback(SG::Base* sender, Changer changer) {
    if (!isValid()) return;
    if (changer == Changer::Model) {
        // A callback without a sender falls back to the light's own node, the one this handler is
        // connected to.
        m_tav->DispatchNodeValue(sender ? sender : m_node);
        m_gfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        // the open picker is in view; the row waits while its list keeps it out of view
        show_picker_color();
        m_outOfView.Show(vnRowOutOfView::Value);
    }
}

void rgbLightMVController::onSwitchColorChange(SG::Base* sender, Changer changer) {
    // A null sender is refused here instead of replaced by m_node: the value to send belongs to
    // the power switch, and the light's node would send its colour.
    if (!isValid() || !sender) return;
    if (changer == Changer::Model) {
        m_tav->DispatchNodeValue(sender);
        m_gfx->set_isFeedbackBarVisible(true);
    } else if (changer == Changer::Tav) {
        m_outOfView.Show(vnRowOutOfView::Power);
    }
}

void rgbLightMVController::show_power() {
    // Runs when the row is in view, perhaps well after the change, so it checks validity again and
    // reads the switch as it is now.
    if (!isValid() || !m_power) return;
    m_gfx->set_isFeedbackBarVisible(m_power->isWaitingResponse());
    m_gfx->SetSwitchState(m_power->value() != 0);
}

void rgbLightMVController::onGuiBehaviourChangeCallback(SG::Base*) { m_outOfView.Show(vnRowOutOfView::Rules); }

void rgbLightMVController::on_switch() {
    if (!m_node || !m_gfx) return;
    const bool on = m_gfx->SwitchValue();
    // With a power switch its value becomes 1 or 0 and no message is built. Otherwise a request
    // carrying "True" or "False" goes to the light's own reference, and without a tunnel manager
    // the tap has no effect.
    if (m_power) {
        m_power->SetValue(static_cast<std::uint8_t>(on ? 1 : 0));
        return;
    }
    R::LogicDataTunnelManager* manager = vnUtility::logicDataTunnelManager();
    if (!manager) return;
    auto parameters = std::make_shared<R::LogicDataTunnelProtocol::Parameters>();
    parameters->emplace_back("switchValue", on ? "True" : "False");
    const R::LogicDataTunnelProtocol message(
        R::ELogicDataTunnelPluginType::RGBLight, R::ELogicDataTunnelCommandType::Request, vnUtility::InstanceID(),
        R::LogicDataTunnelProtocol::TAVLogicID(), m_node->reference, std::move(parameters));
    manager->SendMessage(&message);
}

void rgbLightMVController::on_brightness() {
    // Brightness changes on the row are ignored while the pop-up is open, so the row does not
    // write the colour alongside the picker.
    if (!m_node || !m_gfx || m_popUp.isOpen()) return;
    if (m_node->UseHSL()) {
        // The row may have no HSL colour; the light then keeps its value and the packed branch is
        // not tried.
        if (const std::shared_ptr<HSLColor> hsl = m_gfx->GetHSLColor())
            m_node->SetHSLValue(hsl->H(), hsl->S(), hsl->L(), false);
        return;
    }
    engine::Color32 color = m_gfx->getColorWithBrightness();
    // Alpha is cleared before packing, so a colour of (200, 100, 0) gives the same stored number
    // whatever alpha the row returned.
    color.a = 0;
    m_node->SetValue(kplMathUtility::ColorUint32FromColor(color));
}

// ---- colour pop-up

void rgbLightMVController::open_pop_up() {
    if (!m_node || !m_gfx || m_popUp.isOpen()) return;
    vnColorPopUp::Setup setup;
    setup.title = m_node->name;
    setup.icon = m_iconPopUp;
    setup.resources = m_resources;
    setup.isListViewCmp = m_isListViewCmp;
    setup.useHsl = m_node->UseHSL();
    setup.brightness = m_gfx->Brightness();
    if (setup.useHsl) {
        // The pop-up gets a copy, so changes it makes to the object do not alter the row's colour.
        // With no HSL colour on the row the setup's pointer stays as it was.
        if (const std::shared_ptr<HSLColor> hsl = m_gfx->GetHSLColor()) setup.hsl = std::make_shared<HSLColor>(*hsl);
    } else {
        // Read from the node, because the row's colour can lag behind while the row is out of
        // view.
        setup.color = vnColorPopUp::ColorOf(m_node->value());
    }
    setup.presetThroughHsb = true;
    m_popUp.Open(setup, m_node, m_node->scene());
}

void rgbLightMVController::on_reload() { m_popUp.Reload(); }

// ---- vnActuatorEditOptions::IHost

kplGui3dTavRowProController* rgbLightMVController::baseRow() const { return m_gfx ? m_gfx->baseItemRow() : nullptr; }

kplIGui3dBaseController* rgbLightMVController::rowGfx() const { return m_gfx; }

void rgbLightMVController::set_rowTimerMode(bool on) {
    if (m_gfx) m_gfx->set_isTimerMode(on);
}

kplIGui3dTavRowRGBProController* rgbLightMVController::CloneComponent() const {
    // Builds a separate row with the same label, icon and colour. None of this controller's
    // handlers are connected to it, so changing the copy in a timer editor does not write to the
    // light. Null means there was no row to copy or the factory gave none.
    if (!m_gfx) return nullptr;
    kplGui3dTavRowProController* base = m_gfx->baseItemRow();
    kplIGui3dTavRowRGBProController* copy = vnFactory::CreateRGBRow(base ? base->label() : std::string()).get();
    if (!copy) return nullptr;
    copy->SetIcon(m_gfx->GetIcon());
    copy->setColor(m_gfx->GetColor(), true);
    if (kplGui3dTavRowProController* copyBase = copy->baseItemRow()) copyBase->set_withoutBackground(true);
    if (kplIGui3dItem* item = copy->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return copy;
}

namespace {

// Turns an exception during copying into a log line and a null result. Both fill methods then
// return early, leaving their line or row without a component; the second argument serves the log
// text alone.
kplIGui3dTavRowRGBProController* SafeClone(const rgbLightMVController& controller, const char* where) {
    try {
        return controller.CloneComponent();
    } catch (const std::exception& e) {
        Log(std::string("colour light: no row copy for the ") + where + ": " + e.what());
    }
    return nullptr;
}

} // namespace

void rgbLightMVController::FillEventLine(kplIGui3dTavEventSummaryProController& line, const std::string& value) {
    kplIGui3dTavRowRGBProController* copy = SafeClone(*this, "event line");
    if (!copy) return;
    platform::EngineLog::Write("Get : " + value);
    // The copy already has the row's current colour, so an unreadable value needs no fallback
    // write. The text "255" is set as a packed colour, while "red" is logged, and in both cases
    // the copy is added below.
    if (const std::optional<std::uint32_t> v = ReadColorValue(value))
        copy->setColor(BytesOf(*v), true);
    else
        Log("colour light " + referenceID() + ": the event at " + std::to_string(line.hours()) + ":" +
            std::to_string(line.minutes()) + " has a value that is no colour (\"" + value +
            "\"); its line shows the current colour");
    line.AddComponent(copy, m_node ? PresetColors(*m_node) : std::vector<engine::Color32>{},
                      m_node ? m_node->name : std::string());
}

std::optional<std::string> rgbLightMVController::EventValueText(const kplIGui3dTavEventSummaryProController& line) {
    const std::string text = line.GetValue();
    platform::EngineLog::Write("Save: " + text);
    // The value is checked but returned as the same text, so "0007" stays "0007". An empty result
    // tells the caller that there is nothing to store.
    if (!ReadColorValue(text)) {
        Log("colour light " + referenceID() + ": the event value cannot be stored: " + text);
        return std::nullopt;
    }
    return text;
}

void rgbLightMVController::FillForceTimerRow(kplIGui3dTavRowForceTimerProController& row,
                                             const std::string* entryValue) {
    kplIGui3dTavRowRGBProController* copy = SafeClone(*this, "forced-timer row");
    if (!copy) return;
    if (!entryValue) {
        // A null entry value means there is no entry to show, so the light's present value is
        // used. It can be newer than the colour the copy took from the row, which may still be
        // waiting to come into view.
        if (m_node) copy->setColor(BytesOf(m_node->value()), true);
    } else if (const std::optional<std::uint32_t> v = ReadColorValue(*entryValue)) {
        copy->setColor(BytesOf(*v), true);
    } else {
        Log("colour light " + referenceID() + ": a forced-timer entry has a value that is no colour (\"" + *entryValue +
            "\"); its row shows the current colour");
    }
    // After Destroy there is no node, and the component is added with no presets and an empty
    // name.
    row.AddComponent(copy, m_node ? PresetColors(*m_node) : std::vector<engine::Color32>{},
                     m_node ? m_node->name : std::string());
}

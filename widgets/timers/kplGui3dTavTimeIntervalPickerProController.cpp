#include "widgets/timers/kplGui3dTavTimeIntervalPickerProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/StringCompare.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"

#include <cmath>
#include <exception>

using engine::Vector3;
using EFont = kplIGui3dAppUtility::EFontSize;
using EUnit = kplGui3dTavTimeIntervalPickerProController::EUnit;
using EGfxState = kplGui3dButtonProControllerEGfxState;

namespace {

constexpr float kChildDepth = -0.005f;

struct Unit {
    const char* button;
    const char* label;
    const char* caption;
    int maximum;
};
constexpr Unit kUnitsTable[] = {
    {"_yearsButton", "_yearsText", "years", 99},       {"_monthsButton", "_monthsText", "months", 11},
    {"_daysButton", "_daysText", "days", 31},          {"_hoursButton", "_hoursText", "hours", 23},
    {"_minutesButton", "_minutesText", "minutes", 59}, {"_secondsButton", "_secondsText", "seconds", 59}};

// A pressed button in tavBackgroundColorA, any other state in tavBackgroundColorC.
void PressLook(kplIGui3dButtonProController* button, EGfxState state) {
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!skin || !mesh) return;
    mesh->set_color(state == EGfxState::Selected ? skin->tavBackgroundColorA() : skin->tavBackgroundColorC());
    mesh->Update();
}

kplControllerRef<kplIGui3dButtonProController> Button(engine::SceneObject& parent, const char* name,
                                                      const std::string& caption, bool rounded) {
    kplControllerRef<kplIGui3dButtonProController> button = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* b = button.get();
    if (!b || !b->item()) return button;
    kplGui3dTimeParts::Adopt(*b->item(), parent, name, kChildDepth);
    b->onGfxStateCallback() += &PressLook;
    b->set_label(caption);
    if (kplIGui3dMesh* mesh = b->item()->mesh()) {
        mesh->set_texture(nullptr);
        if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) mesh->set_color(skin->tavBackgroundColorC());
        if (rounded) {
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.01f);
            mesh->set_cornerResolution(10);
        }
        mesh->Update();
    }
    return button;
}

kplControllerRef<kplIGui3dTextProController> Label(engine::SceneObject& parent, const char* name, const char* caption) {
    kplControllerRef<kplIGui3dTextProController> label = kpl::Stage::Gui::System::CreateTextRef();
    kplIGui3dTextProController* l = label.get();
    if (!l || !l->item()) return label;
    kplGui3dTimeParts::Adopt(*l->item(), parent, name, kChildDepth);
    if (kplIGui3dMesh* mesh = l->item()->mesh()) {
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    l->set_backgroundColor({0, 0, 0, 0});
    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        l->set_textColor(skin->textDisabledColor());
        if (kplIGui3dMeshText* t = l->text()) t->set_color(skin->textDisabledColor());
    }
    l->set_textValue(caption);
    l->Update();
    return label;
}

void Place(kplIGui3dBaseController* part, const Vector3& size, float x, float y) {
    kplIGui3dItem* item = part ? part->item() : nullptr;
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, kChildDepth});
}

} // namespace

kplGui3dTavTimeIntervalPickerProController::kplGui3dTavTimeIntervalPickerProController() = default;
kplGui3dTavTimeIntervalPickerProController::~kplGui3dTavTimeIntervalPickerProController() = default;

int kplGui3dTavTimeIntervalPickerProController::Maximum(EUnit unit) { return kUnitsTable[index(unit)].maximum; }

int kplGui3dTavTimeIntervalPickerProController::FromPad(EUnit unit, double v) {
    // the entry is taken as a 32-bit float, as the pad's number is meant
    const float f = static_cast<float>(v);
    if (!std::isfinite(f) || f < 0) return std::isnan(f) ? 0 : (f < 0 ? 0 : Maximum(unit));
    if (f > static_cast<float>(Maximum(unit))) return Maximum(unit);
    return static_cast<int>(std::trunc(f));
}

std::string kplGui3dTavTimeIntervalPickerProController::Digits(int value) {
    const long long v = value;
    const std::string digits = std::to_string(v < 0 ? -v : v);
    return (v < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

void kplGui3dTavTimeIntervalPickerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    m_base.onAwake(behaviour);
    kplIGui3dItem* panel = m_base.item();
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!panel || !obj) return;
    // the panel keeps its look when pressed, released or disabled
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = panel->mesh()) {
        mesh->set_texture(nullptr);
        mesh->Update();
    }
    m_base.set_label("");
    kplGui3dPanelParts::Follow(*panel, {.layout = [this] { update_presentation(); },
                                        .layer =
                                            [this](int layer) {
                                                for (kplIGui3dBaseController* part : parts())
                                                    if (part) kplGui3dPanelParts::MoveToLayer(part->item(), layer);
                                            },
                                        .transparency =
                                            [this](float t) {
                                                for (kplIGui3dBaseController* part : parts())
                                                    if (part && part->item()) part->item()->set_transparency(t);
                                            }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->Update();
    }
    const float baseDepth = m_base.zHeight();

    m_okButton = Button(*obj, "_okButton", vnUtility::Translate("Ok"), false);
    m_cancelButton = Button(*obj, "_cancelButton", vnUtility::Translate("Cancel"), false);
    for (int i = 0; i < kUnits; ++i) {
        const auto u = static_cast<std::size_t>(i);
        m_valueButtons[u] = Button(*obj, kUnitsTable[u].button, "00", true);
        if (kplIGui3dButtonProController* b = m_valueButtons[u].get())
            m_connections.push_back(b->onClickedCallback().Connect(
                [this, i](kplIGui3dButtonProController*) { open_numeric_pad(static_cast<EUnit>(i)); }));
    }
    for (std::size_t u = 0; u < kUnits; ++u)
        m_unitLabels[u] = Label(*obj, kUnitsTable[u].label, kUnitsTable[u].caption);
    m_resetButton = Button(*obj, "_resetButton", platform::ToUpperInvariant(vnUtility::Translate("reset")), true);

    if (kplIGui3dButtonProController* ok = m_okButton.get())
        m_connections.push_back(
            ok->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { raise(m_onOkCallback); }));
    if (kplIGui3dButtonProController* cancel = m_cancelButton.get())
        m_connections.push_back(
            cancel->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { raise(m_onCancelCallback); }));
    if (kplIGui3dButtonProController* reset = m_resetButton.get())
        m_connections.push_back(reset->onClickedCallback().Connect(
            [this](kplIGui3dButtonProController*) { set_Value(TimeIntervalModel()); }));
    m_zHeight = baseDepth - 0.001f;
}

void kplGui3dTavTimeIntervalPickerProController::onDestroy() {
    // the pad is an object of its own: it must not outlive the picker with handlers into it
    close_numeric_pad();
    m_connections.clear();
    m_base.onDestroy();
}

void kplGui3dTavTimeIntervalPickerProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dTavTimeIntervalPickerProController::raise(kplGui3dTavTimeIntervalPickerProEvent& callback) {
    if (!callback.Empty()) callback(this);
}

std::vector<kplIGui3dBaseController*> kplGui3dTavTimeIntervalPickerProController::parts() const {
    std::vector<kplIGui3dBaseController*> all{m_cancelButton.get(), m_okButton.get()};
    for (const auto& b : m_valueButtons) all.push_back(b.get());
    for (const auto& l : m_unitLabels) all.push_back(l.get());
    all.push_back(m_resetButton.get());
    return all;
}

// ---- value

TimeIntervalModel kplGui3dTavTimeIntervalPickerProController::Value() const {
    TimeIntervalModel m;
    m.set_Years(m_values[0]);
    m.set_Months(m_values[1]);
    m.set_Days(m_values[2]);
    m.set_Hours(m_values[3]);
    m.set_Minutes(m_values[4]);
    m.set_Seconds(m_values[5]);
    return m;
}

void kplGui3dTavTimeIntervalPickerProController::set_Value(const TimeIntervalModel& value) {
    m_values = {value.Years(), value.Months(), value.Days(), value.Hours(), value.Minutes(), value.Seconds()};
    show_values();
}

void kplGui3dTavTimeIntervalPickerProController::show_values() {
    for (std::size_t u = 0; u < kUnits; ++u) {
        kplIGui3dButtonProController* b = m_valueButtons[u].get();
        if (!b) continue;
        b->set_label(Digits(m_values[u]));
        fit_value(b);
    }
}

void kplGui3dTavTimeIntervalPickerProController::fit_value(kplIGui3dButtonProController* button) {
    // the large font of the button, smaller only where a longer number would not fit its
    // field whole
    kplIGui3dItem* item = button ? button->item() : nullptr;
    kplIGui3dMeshText* t = button ? button->text() : nullptr;
    if (!item || !t) return;
    const Vector3 size = item->size();
    t->set_fontSize(vnUtility::CalculateFontSize({size.x, size.y}, EFont::large, 3));
    t->Update();
    const float room = size.x * std::fabs(t->transform()->lossyScale().x);
    const float width = t->MeasureText(t->text()).x;
    if (room > 0 && width > room) {
        t->set_fontSize(t->fontSize() * room / width);
        t->Update();
    }
}

void kplGui3dTavTimeIntervalPickerProController::set_zHeigthNumericPad(float z) {
    m_zHeigthNumericPad = z;
    update_presentation();
}

// ---- layout

void kplGui3dTavTimeIntervalPickerProController::update_presentation() {
    kplIGui3dItem* panel = m_base.item();
    if (!panel) return;
    const Vector3 size = panel->size();
    const float W = size.x, H = size.y, R = vnUtility::CalculateHeightRow(0);
    const float g = (W - 3 * W / 4) / 3;
    const Vector3 cell{W / 4, R, 0};
    const float middleX = (W - cell.x) * 0.5f;
    const float leftX = middleX - cell.x - g;
    const float rightX = g + middleX + cell.x;
    const float topY = R + (cell.y - H * 0.5f);
    const float bottomY = topY - cell.y - R;
    const float xs[] = {leftX, middleX, rightX};
    for (int i = 0; i < kUnits; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const float x = xs[i % 3];
        const float y = i < 3 ? topY : bottomY;
        kplIGui3dButtonProController* b = m_valueButtons[u].get();
        Place(b, cell, x, y);
        if (b) {
            b->Update();
            fit_value(b);
        }
        Place(m_unitLabels[u].get(), cell, x, y - cell.y);
        if (kplIGui3dTextProController* l = m_unitLabels[u].get()) l->Update();
    }
    const Vector3 half{W / 2, R, 0};
    Place(m_okButton.get(), half, 0, -(H - half.y));
    Place(m_cancelButton.get(), half, W - half.x, -(H - half.y));
    // the reset button's top margin equals the right column's right margin
    Place(m_resetButton.get(), cell, rightX, -(W - rightX - cell.x));
    for (kplIGui3dBaseController* b : {static_cast<kplIGui3dBaseController*>(m_okButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_cancelButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_resetButton.get())})
        if (b) b->Update();

    if (kplIGui3dTavNumericPadProController* pad = m_numericPad.get())
        if (kplIGui3dItem* item = pad->item()) {
            item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
            item->AlignToScreen(vnScreen::AlignmentMode());
            const Vector3 p = item->transform()->localPosition();
            item->transform()->set_localPosition({p.x, p.y, m_zHeigthNumericPad});
        }
}

// ---- numeric pad

void kplGui3dTavTimeIntervalPickerProController::open_numeric_pad(EUnit unit) {
    if (m_numericPad) return;
    try {
        m_numericPad = vnFactory::CreateTavNumericPad("_numPad");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("time-interval picker: the numeric pad cannot open: ") + e.what());
        m_numericPad = nullptr;
        return;
    }
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    if (!pad || !pad->item()) {
        m_numericPad = nullptr;
        return;
    }
    pad->set_withBlur(false);
    pad->SetText(0);
    if (kplIGui3dItem* panel = m_base.item()) pad->item()->set_layer(panel->layer());
    update_presentation();
    pad->onCloseNumericPad().Set([this](kplIGui3dTavNumericPadProController*) { close_numeric_pad(); });
    pad->onSaveNumericPad().Set([this, unit](kplIGui3dTavNumericPadProController*) { save_numeric_pad(unit); });
    pad->Update();
    update_presentation();
}

void kplGui3dTavTimeIntervalPickerProController::save_numeric_pad(EUnit unit) {
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    if (!pad) return;
    bool correct = false;
    const double v = pad->GetValue(correct);
    m_values[index(unit)] = FromPad(unit, correct ? v : 0);
    show_values();
    close_numeric_pad();
}

void kplGui3dTavTimeIntervalPickerProController::close_numeric_pad() {
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    m_numericPad = nullptr;
    if (!pad) return;
    pad->onCloseNumericPad().Clear();
    pad->onSaveNumericPad().Clear();
    if (kplIGui3dItem* item = pad->item())
        if (engine::SceneObject* obj = item->gameObject(); obj && !obj->isDestroyRequested()) obj->Destroy();
}

/*
 * Builds and wires the controls for editing a start and an end date-time, and runs the picker that
 * changes either of them. Awake creates the parts and ties their clicks to the row's two
 * callbacks; the row then supplies positions, texts and values, and no date-time is stored here.
 * OpenPicker remembers which side is being edited, and Picked uses that flag to choose the rule
 * for the picker's current value. Handlers live in two lists of scoped connections, one for the
 * parts and one for the open picker, so closing a picker leaves the row's own buttons connected.
 */
#include "widgets/timers/kplGui3dTavPeriodParts.h"

#include "core/Console.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/timers/kplGui3dTavPeriodRules.h"
#include "widgets/timers/kplGui3dTavPickerRow.h"

#include <exception>

using engine::Vector3;
using platform::DateTime;

namespace {

// Negative z lies towards the viewer, so a part sits just in front of its parent instead of in the
// same plane.
constexpr float kPartDepth = -0.001f;
constexpr float kPickerDepth = -2;

} // namespace

kplGui3dTavPeriodParts::kplGui3dTavPeriodParts(std::string host) : m_host(std::move(host)) {}
kplGui3dTavPeriodParts::~kplGui3dTavPeriodParts() = default;

// The reference is returned even when it is empty or its button has no item; callers test it
// before use.
kplControllerRef<kplIGui3dButtonProController>
kplGui3dTavPeriodParts::Button(engine::SceneObject& parent, const char* name,
                               std::shared_ptr<engine::Texture2D> texture, const engine::Color& color) {
    kplControllerRef<kplIGui3dButtonProController> button = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* b = button.get(); b && b->item()) {
        kplGui3dTimeParts::Adopt(*b->item(), parent, name, kPartDepth);
        b->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        b->set_label("");
        if (kplIGui3dMesh* mesh = b->item()->mesh()) {
            mesh->set_texture(texture);
            mesh->set_color(color);
            mesh->Update();
        }
    }
    return button;
}

kplControllerRef<kplIGui3dTextProController>
kplGui3dTavPeriodParts::Field(engine::SceneObject& parent, const char* name, engine::TextAnchor anchor) {
    kplControllerRef<kplIGui3dTextProController> field = kpl::Stage::Gui::System::CreateTextRef();
    if (kplIGui3dTextProController* f = field.get(); f && f->item()) {
        kplGui3dTimeParts::Adopt(*f->item(), parent, name, kPartDepth);
        if (kplIGui3dMesh* mesh = f->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        f->set_backgroundColor({0, 0, 0, 0});
        if (kplIGui3dMeshText* t = f->text()) t->set_anchor(anchor);
    }
    return field;
}

void kplGui3dTavPeriodParts::PlaceRect(kplIGui3dButtonProController* button, const Vector3& size, const Vector3& at) {
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) return;
    item->set_size(size);
    if (engine::Transform* t = item->transform()) t->set_localPosition(at);
    if (kplIGui3dMesh* mesh = item->mesh()) {
        // The scale is worked out from the size the item reports, so set_size has to come first. A
        // button of 0.4 by 0.2 shows its picture 0.12 wide and high.
        mesh->set_scale(vnUtility::CalculateScale(item->size(), 0.6f));
        mesh->Update();
    }
    button->Draw();
}

void kplGui3dTavPeriodParts::ShowText(kplIGui3dTextProController* field, const std::string& text) {
    if (!field) return;
    field->set_textValue(text);
    if (kplIGui3dMeshText* t = field->text()) t->Update();
}

std::string kplGui3dTavPeriodParts::DateText(const DateTime& value) {
    return vnUtility::ToStringWithCulture(value, kplGui3dMeshText::locale(), vnUtility::EDateTimeCultureType::tav);
}

// ---- parts

void kplGui3dTavPeriodParts::Awake(engine::SceneObject& obj, float linesZ, std::function<void(bool isStart)> open,
                                   std::function<void()> remove) {
    // Without a skin the parts are still made and clickable: the icons lose their textures and the
    // tint falls back to white.
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const engine::Color iconColor = skin ? skin->tavDefaultIconColor() : engine::Color::white();
    std::shared_ptr<engine::Texture2D> calendar = skin ? skin->calendarTexture() : nullptr;
    auto dateField = [&obj](const char* name) {
        kplControllerRef<kplIGui3dTextProController> field = Field(obj, name, engine::TextAnchor::MiddleLeft);
        if (kplIGui3dMeshText* t = field ? field->text() : nullptr) t->set_overflow(false);
        return field;
    };
    m_startButton = Button(obj, "_startButton", calendar, iconColor);
    m_startDateText = dateField("_startDateText");
    m_endButton = Button(obj, "_endButton", calendar, iconColor);
    m_endDateText = dateField("_endDateText");
    // Ties both the button and the text of a line to the same action. `open` is captured by
    // reference here but copied into each handler, because the handlers outlive this call. The
    // text's click comes from its item's selection callbacks, so a field without them simply does
    // not react.
    auto opens = [this, &open](kplIGui3dButtonProController* button, kplIGui3dTextProController* field, bool isStart) {
        if (button)
            m_connections.push_back(
                button->onClickedCallback().Connect([open, isStart](kplIGui3dButtonProController*) { open(isStart); }));
        if (field && field->item() && field->item()->selectionCallbacks())
            m_connections.push_back(field->item()->selectionCallbacks()->onClickedCallback().Connect(
                [open, isStart](const kplSelectionManager::SelectionDataPtr&) { open(isStart); }));
    };
    opens(m_startButton.get(), m_startDateText.get(), true);
    opens(m_endButton.get(), m_endDateText.get(), false);

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        // Example for the turn below: the chart draws point (3, 1) at (1, -3); turning by 90
        // degrees about z takes (a, b) to (-b, a), which gives (3, 1) again.
        engine::Transform& t = lines->transform();
        t.SetParent(&obj.transform(), false);
        t.set_localPosition({0, 0, linesZ});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        // The chart brings its own scene object, so the row's layer is set on it explicitly.
        lines->set_layer(obj.layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(engine::Color::white());

    m_deleteButton = Button(obj, "_deleteButton", skin ? skin->trashTexture() : nullptr, {1, 0, 0, 1});
    if (kplIGui3dButtonProController* del = m_deleteButton.get())
        m_connections.push_back(
            del->onClickedCallback().Connect([remove](kplIGui3dButtonProController*) { remove(); }));
}

// The lines are ended with Term before their owner is released. The null pointer left behind is
// what lets a second call, or a late DrawLines, layer or transparency change, pass over them.
void kplGui3dTavPeriodParts::Destroy() {
    ClosePicker();
    m_connections.clear();
    if (m_lines) m_lines->Term();
    m_lines.reset();
}

void kplGui3dTavPeriodParts::DrawLines(const std::array<Vector3, 4>& points) {
    // Stored before the check, so linesPoints reports the latest layout even when there is no
    // chart to draw it.
    m_linesPoints = points;
    if (!m_lines) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const engine::Color color = skin ? skin->tavLineColor() : engine::Color::white();
    // One colour per point: the colour list must stay as long as the point list.
    m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(points.begin(), points.end()),
                          std::make_shared<std::vector<engine::Color>>(4, color));
    m_lines->Update();
}

// Slots are null before Awake, where creation failed and, for the picker, while none is open, so
// each pointer is tested before use. The lines are not in the array and need their own step. A new
// part must be added here to follow layer and transparency changes.
std::array<kplIGui3dBaseController*, 6> kplGui3dTavPeriodParts::parts() const {
    return {m_startButton.get(), m_startDateText.get(),  m_endButton.get(),
            m_endDateText.get(), m_dateTimePicker.get(), m_deleteButton.get()};
}

void kplGui3dTavPeriodParts::MoveToLayer(int layer) {
    for (kplIGui3dBaseController* part : parts())
        if (part) kplGui3dPanelParts::MoveToLayer(part->item(), layer);
    if (m_lines) kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
}

void kplGui3dTavPeriodParts::SetTransparency(float t) {
    for (kplIGui3dBaseController* part : parts())
        if (part && part->item()) part->item()->set_transparency(t);
    if (m_lines) m_lines->set_transparency(t);
}

// ---- the date-time picker

void kplGui3dTavPeriodParts::OpenPicker(bool isStart, const DateTime& value, int layer,
                                        const std::function<void(kplIGui3dTavDateTimePickerProController&)>& prepare,
                                        std::function<void()> ok) {
    // one picker at a time: an open one goes without its handlers firing
    ClosePicker();
    kplControllerRef<kplIGui3dTavDateTimePickerProController> created;
    // A failure to create the picker is logged and ends here, leaving the row usable with no
    // picker open.
    try {
        created = vnFactory::CreateDateTimePicker("_dateTimePicker");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(m_host + ": the date-time picker cannot open: " + e.what());
        return;
    }
    kplIGui3dTavDateTimePickerProController* picker = created.get();
    if (!picker || !picker->item()) return;
    // Stored before placing, because PlacePicker works on the member. The side is set before any
    // handler is connected, since Picked depends on it.
    m_dateTimePicker = created;
    m_pickerForStart = isStart;
    PlacePicker();
    if (prepare) prepare(*picker);
    // Connected after `prepare`, so nothing the row sets there can reach these two handlers.
    m_pickerConnections.push_back(
        picker->onCancelCallback().Connect([this](kplIGui3dTavDateTimePickerProController*) { ClosePicker(); }));
    // Ok does not close the picker by itself: the row's handler must read Picked first and then
    // call ClosePicker, as Picked has no value once the picker is gone.
    m_pickerConnections.push_back(
        picker->onOkCallback().Connect([ok = std::move(ok)](kplIGui3dTavDateTimePickerProController*) { ok(); }));
    picker->item()->set_layer(layer);
    picker->SetValue(value, true);
}

// With no picker open this passes null, which the shared placement ignores.
void kplGui3dTavPeriodParts::PlacePicker() { kplGui3dTavPickerRow::PlacePicker(m_dateTimePicker.get(), kPickerDepth); }

void kplGui3dTavPeriodParts::ClosePicker() {
    m_pickerConnections.clear();
    // The pointer is kept for the destruction while the member is emptied first, so code that runs
    // during it finds no open picker.
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    m_dateTimePicker = nullptr;
    kplGui3dPanelParts::DestroyObject(picker);
}

// An empty result means either that no picker is open or that the rules refused the value; the
// caller cannot tell these apart.
std::optional<DateTime> kplGui3dTavPeriodParts::Picked(const DateTime& start, const DateTime& end,
                                                       bool anyStart) const {
    kplIGui3dTavDateTimePickerProController* picker = m_dateTimePicker.get();
    if (!picker) return std::nullopt;
    const DateTime t = picker->GetCurrentDateTime();
    // An edited end is judged against `start` alone; `end` and `anyStart` matter only when the
    // start is edited.
    if (!m_pickerForStart) return kplGui3dTavPeriodRules::PickedEnd(start, t);
    if (anyStart) return t;
    return kplGui3dTavPeriodRules::PickedStart(end, t);
}

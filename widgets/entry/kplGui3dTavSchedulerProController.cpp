/*
 * Builds the parts of a week panel once, then keeps them sized and placed inside the body and runs
 * the date picker that fills the two date texts. onAwake has to come first: it wakes the body,
 * hooks its size, layer and transparency changes to this class, and creates the children the
 * layout works on. A click on a calendar button goes to createDatePicker, and from there to
 * onPickerOk or straight to close_picker. The shared state is m_datePicker: while it is set, no
 * second picker opens, and layout, layer and transparency changes reach the open one too. A part
 * that could not be made is skipped by the layout, and the rest keep their places.
 */
#include "widgets/entry/kplGui3dTavSchedulerProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/DateTime.h"
#include "platform/EngineLog.h"
#include "platform/StringCompare.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;

namespace {

// Monday first, the same index that m_dayButtons, m_dayRows, dayButton and dayRow use. The strings
// only go into item names such as "_mondayButton"; the visible labels come from the system's short
// day names.
const char* const kDays[7] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

void Paint(kplIGui3dItem* item, std::shared_ptr<engine::Texture2D> texture, const engine::Color& color) {
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(std::move(texture));
    mesh->set_color(color);
    mesh->Update();
}

// Negative sizes become 0, so a panel too small for its parts gives empty parts rather than
// inverted ones: a width of -0.2 is stored as 0. The position is taken as given.
void Place(kplIGui3dItem* item, float w, float h, float x, float y, float z) {
    if (!item) return;
    item->set_size({std::max(w, 0.0f), std::max(h, 0.0f), 0});
    item->transform()->set_localPosition({x, y, z});
}

} // namespace

// The base exists from construction on, so item(), text() and zHeight() can forward to it before
// onAwake has run.
kplGui3dTavSchedulerProController::kplGui3dTavSchedulerProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

// Defaulted here and not in the header, where kplGui3dButtonProController is only declared: the
// unique_ptr needs the complete type to delete it. An open picker is closed by onDestroy, not by
// this destructor.
kplGui3dTavSchedulerProController::~kplGui3dTavSchedulerProController() = default;

void kplGui3dTavSchedulerProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    // Set before the day labels are made, since their upper-casing uses this culture, as does the
    // date written by onPickerOk.
    m_culture = &platform::Culture::GetOr(kplGui3dMeshText::locale(), "en-us");
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // These handlers are registered before the children exist, so all three have to cope with
    // empty refs. They capture this, as do the click handlers below.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { apply_layer(layer); },
                                       .transparency = [this](float t) { apply_transparency(t); }});
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // Without a skin only the painting is left out; the parts are still created, named and laid
    // out.
    if (skin) Paint(body, skin->tavBackgroundTexture(), skin->tavBackgroundColorB());
    m_base->set_label("");
    if (kplIGui3dMeshText* text = m_base->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->Update();
    }
    const float depth = m_base->zHeight();

    auto dateButton = [&](const char* name, bool fromLine) {
        auto ref = make_button(name);
        if (kplIGui3dButtonProController* b = ref.get()) {
            if (skin) Paint(b->item(), skin->calendarTexture(), engine::Color::white());
            // The handler outlives this call, so it takes fromLine by value; the flag travels on
            // to onPickerOk and decides which line receives the date.
            b->onClickedCallback() += [this, fromLine](kplIGui3dButtonProController*) { createDatePicker(fromLine); };
        }
        return ref;
    };
    auto dateText = [&](const char* name) {
        auto ref = make_text(name);
        if (kplIGui3dTextProController* t = ref.get()) {
            if (kplIGui3dMeshText* text = t->text()) {
                text->set_anchor(engine::TextAnchor::MiddleLeft);
                text->set_text(""); // no date chosen yet: an empty field beside its calendar button
                text->Update();
            }
            if (kplIGui3dMesh* mesh = t->item()->mesh()) mesh->set_isEmpty(true);
            t->set_backgroundColor(engine::Color::clear());
        }
        return ref;
    };
    m_fromDateButton = dateButton("_fromDateButton", true);
    m_fromDateText = dateText("_fromDateText");
    m_toDateButton = dateButton("_toDateButton", false);
    m_toDateText = dateText("_toDateText");
    m_fromToContainer = make_button("_fromToContainer");
    if (skin) Paint(ItemOf(m_fromToContainer.get()), skin->tavBackgroundTexture(), skin->tavBackgroundColorC());

    // the names begin with Sunday; the rows with Monday
    const std::array<std::string, 7> names = kpl::Stage::Gui::System::GetShortDays();
    for (int day = 0; day < 7; ++day) {
        m_dayButtons[day] = make_button(std::string("_") + kDays[day] + "Button");
        if (kplIGui3dButtonProController* b = m_dayButtons[day].get()) {
            b->set_toggle(true);
            // Shifts from Monday-first rows to Sunday-first names: day 0 takes names[1], day 5
            // takes names[6], and day 6 wraps round to names[0], which is Sunday.
            b->set_label(platform::ToUpper(names[(day + 1) % 7], *m_culture));
            if (kplIGui3dMeshText* text = b->text()) {
                text->set_color(engine::Color::black());
                text->Update();
            }
            if (skin) Paint(b->item(), skin->itemBackgroundTexture(), engine::Color::white());
        }
        m_dayRows[day] = make_button(std::string("_") + kDays[day] + "SchedulerContainer");
        // Even days (Monday, Wednesday, Friday, Sunday) take colour A and odd days colour B, so
        // the last row has the same colour as the first.
        if (skin)
            Paint(ItemOf(m_dayRows[day].get()), skin->tavBackgroundTexture(),
                  day % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
    }
    m_zHeight = depth - 0.001f;
}

// Returns the ref even when the button or its item is missing, so callers have to test it before
// use. The body's layer is copied once here; later changes arrive through apply_layer.
kplControllerRef<kplIGui3dButtonProController> kplGui3dTavSchedulerProController::make_button(const std::string& name) {
    kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* b = ref.get();
    kplIGui3dItem* body = m_base->item();
    if (!b || !b->item() || !body) return ref;
    b->item()->set_name(name);
    b->item()->transform()->SetParent(body->transform(), false);
    b->item()->set_layer(body->layer());
    b->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    b->set_label("");
    if (kplIGui3dMeshText* text = b->text()) text->Update();
    return ref;
}

kplControllerRef<kplIGui3dTextProController> kplGui3dTavSchedulerProController::make_text(const std::string& name) {
    kplControllerRef<kplIGui3dTextProController> ref = kpl::Stage::Gui::System::CreateTextRef();
    kplIGui3dTextProController* t = ref.get();
    kplIGui3dItem* body = m_base->item();
    if (!t || !t->item() || !body) return ref;
    t->item()->set_name(name);
    t->item()->transform()->SetParent(body->transform(), false);
    t->item()->set_layer(body->layer());
    return ref;
}

void kplGui3dTavSchedulerProController::onDestroy() {
    if (m_destroyed) return;
    // Set before the picker is closed, so that from here on createDatePicker refuses to open
    // another one and a second onDestroy returns at once.
    m_destroyed = true;
    close_picker();
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavSchedulerProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavSchedulerProController::text() const { return m_base->text(); }
float kplGui3dTavSchedulerProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavSchedulerProController::Update() {
    m_base->Update();
    update_presentation();
}

// Gives null for an index outside 0..6, and also for a button that could not be made.
kplIGui3dButtonProController* kplGui3dTavSchedulerProController::dayButton(int day) const {
    return day >= 0 && day < 7 ? m_dayButtons[day].get() : nullptr;
}
kplIGui3dButtonProController* kplGui3dTavSchedulerProController::dayRow(int day) const {
    return day >= 0 && day < 7 ? m_dayRows[day].get() : nullptr;
}

void kplGui3dTavSchedulerProController::createDatePicker(bool fromLine) {
    if (m_datePicker || m_destroyed) return;
    kplControllerRef<kplIGui3dTavDateTimePickerProController> ref;
    try {
        ref = vnFactory::CreateDateTimePicker("_dateTimePicker");
    } catch (const std::exception& e) {
        platform::EngineLog::Write(std::string("no date picker: ") + e.what());
        return;
    }
    kplIGui3dTavDateTimePickerProController* picker = ref.get();
    // Nothing has been stored yet at this point, so after a failure the next click can try again.
    if (!picker || !picker->item()) return;
    // Has to be stored before update_presentation runs at the end, because the layout finds the
    // picker through this member.
    m_datePicker = ref;
    kplIGui3dItem* item = picker->item();
    if (kplIGui3dItem* body = m_base->item()) {
        // The picker is not parented to the body here as the other parts are, so it is given the
        // body's layer and transparency explicitly. While it is open, apply_layer and
        // apply_transparency keep it in step.
        item->set_layer(body->layer());
        item->set_transparency(body->transparency());
    }
    item->set_name("_datePicker");
    picker->SetMode(EDateTimePickerMode::OnlyDate);
    // Replaces whatever Ok handlers the new picker came with, leaving the one added next as the
    // only one.
    picker->set_onOkCallback(kplGui3dTavDateTimePickerProEvent{});
    picker->onOkCallback() += [this, fromLine](kplIGui3dTavDateTimePickerProController* p) { onPickerOk(p, fromLine); };
    // Cancel closes the picker and leaves both dates as they are
    picker->onCancelCallback() += [this](kplIGui3dTavDateTimePickerProController*) { close_picker(); };
    picker->Update();
    update_presentation();
}

void kplGui3dTavSchedulerProController::onPickerOk(kplIGui3dTavDateTimePickerProController* picker, bool fromLine) {
    if (!picker) return;
    kplIGui3dTextProController* field = fromLine ? m_fromDateText.get() : m_toDateText.get();
    if (kplIGui3dMeshText* text = field ? field->text() : nullptr) {
        // The date is read while the picker still exists; closing it comes last. If the text field
        // is missing nothing is written, but the picker closes all the same.
        text->set_text(picker->GetCurrentDateTime().ToString("d", *m_culture));
        text->Update();
    }
    update_presentation();
    close_picker();
}

void kplGui3dTavSchedulerProController::close_picker() {
    kplIGui3dTavDateTimePickerProController* picker = m_datePicker.get();
    // Emptying the ref is what lets the calendar buttons open a picker again, and it makes a
    // repeated call return without effect.
    m_datePicker = {};
    if (!picker) return;
    // nothing of a closed picker may call back into the panel
    picker->set_onOkCallback(kplGui3dTavDateTimePickerProEvent{});
    picker->set_onCancelCallback(kplGui3dTavDateTimePickerProEvent{});
    if (kplIGui3dItem* item = picker->item())
        if (engine::SceneObject* obj = item->gameObject()) obj->Destroy();
}

void kplGui3dTavSchedulerProController::fit_date(kplIGui3dMeshText& text, float fontSize, float width) {
    // a date wider than its field (the long zero date-time) is drawn smaller, not cut
    text.set_fontSize(fontSize);
    text.Update();
    // a little room for the glyphs' side bearings, which the measure leaves out
    const float room = 0.95f * width;
    const float needed = text.MeasureText(text.text()).x;
    // Scales the font by the ratio of room to need. With a width of 2 the room is 1.9; a text
    // measuring 3.8 at font size 10 is set to 5. The tests for above 0 keep a field without width
    // from setting a font size of 0.
    if (needed > room && needed > 0 && room > 0) {
        text.set_fontSize(fontSize * room / needed);
        text.Update();
    }
}

// Safe to repeat, as sizes and places are worked out afresh from the body and the row height. The
// order matters: the band is placed first, because its resulting height decides the day rows'
// height and where they start.
void kplGui3dTavSchedulerProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    if (kplIGui3dTavDateTimePickerProController* picker = m_datePicker.get()) {
        if (kplIGui3dItem* item = picker->item()) {
            item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
            item->AlignToScreen(vnScreen::AlignmentMode());
            const Vector3 p = item->transform()->localPosition();
            // Keeps the x and y that the alignment gave and replaces only the depth, far in front
            // of the parts at -0.001 and -0.005.
            item->transform()->set_localPosition({p.x, p.y, -1});
        }
    }
    const float w = body->size().x, h = body->size().y;
    const float r = vnUtility::CalculateHeightRow(0);
    if (kplIGui3dMesh* mesh = body->mesh(); mesh && r > 0) {
        // Texture height is counted in row heights: a body 12 high with r = 1.5 gets 8. Band and
        // day rows divide by the same r, so the texture keeps one scale throughout; r = 0 is
        // skipped to avoid the division.
        mesh->set_textureSize({1, std::max(h / r, 0.0f)});
        mesh->Update();
    }
    auto finishButton = [](kplIGui3dButtonProController* b) {
        if (!b || !b->item()) return;
        if (kplIGui3dMesh* mesh = b->item()->mesh()) {
            // Shrinks only the drawn mesh to three quarters, which leaves a margin inside the
            // square; the item's own size, which the layout steps by, is not touched here.
            mesh->set_scale({0.75f, 0.75f, 0});
            mesh->Update();
        }
        b->Update();
    };

    // These starting values stand when the band is missing, so the day rows still begin two row
    // heights below the top.
    float bandY = 0, bandH = 2 * r;
    if (kplIGui3dButtonProController* band = m_fromToContainer.get(); band && band->item()) {
        Place(band->item(), w, 2 * r, 0, 0, -0.001f);
        bandY = band->item()->transform()->localPosition().y;
        bandH = band->item()->size().y;
        if (kplIGui3dMesh* mesh = band->item()->mesh(); mesh && r > 0) {
            mesh->set_textureSize({1, bandH / r});
            mesh->Update();
        }
        band->Update();
    }
    // With h = 16 and r = 1 the band takes 2 and each day gets d = 2, while e stays at 1. With h =
    // 5.5 both are 0.5. A panel lower than its band gives d = 0, not a negative height.
    const float d = std::max((h - bandH) / 7, 0.0f);
    const float e = d <= r ? d : r;

    auto line = [&](kplIGui3dButtonProController* button, kplIGui3dTextProController* field, float y) {
        if (button && button->item()) {
            Place(button->item(), e, e, 0, y, -0.005f);
            finishButton(button);
        }
        if (field && field->item()) {
            // The field runs from the button's right edge to the middle of the panel: w = 10 and e
            // = 1 give a width of 4, from x = 1 to 5.
            const float tw = std::max(w / 2 - e, 0.0f);
            Place(field->item(), tw, e, e, y, -0.005f);
            if (kplIGui3dMeshText* text = field->text())
                fit_date(*text, vnUtility::CalculateFontSize({tw, e}, vnUtility::EFontSize::large, 1), tw);
            field->Update();
        }
    };
    // Centres each line in its half of the band. With bandH = 2 and e = 0.5 the first line starts
    // at -0.25 and ends at -0.75, inside 0..-1, and the second starts at -1.25. With e = 1 they
    // start at 0 and -1.
    const float fromY = -(bandH / 2 - e) / 2;
    line(m_fromDateButton.get(), m_fromDateText.get(), fromY);
    line(m_toDateButton.get(), m_toDateText.get(), fromY - bandH / 2);

    float y = bandY - bandH;
    for (int day = 0; day < 7; ++day) {
        kplIGui3dButtonProController* button = m_dayButtons[day].get();
        if (button && button->item()) {
            Place(button->item(), d, d, 0, y, -0.005f);
            if (kplIGui3dMeshText* text = button->text()) {
                text->set_fontSize(vnUtility::CalculateFontSize({d, d}, vnUtility::EFontSize::large, 1));
                text->Update();
            }
            finishButton(button);
        }
        if (kplIGui3dButtonProController* row = m_dayRows[day].get(); row && row->item()) {
            Place(row->item(), w, d, 0, y, -0.001f);
            if (kplIGui3dMesh* mesh = row->item()->mesh(); mesh && r > 0) {
                mesh->set_textureSize({1, d / r});
                mesh->Update();
            }
            row->Update();
        }
        // Steps down by the height the button actually holds, or by d when there is no button, so
        // a missing one leaves its slot free and the later days do not move up.
        y -= button && button->item() ? button->item()->size().y : d;
    }
}

void kplGui3dTavSchedulerProController::apply_layer(int layer) {
    kplGui3dPanelParts::MoveToLayer(ItemOf(m_datePicker.get()), layer);
    // The casts give the list a single element type, which the loop needs because button and text
    // controllers are different classes. ItemOf turns a missing part into a null item.
    for (kplIGui3dBaseController* c : {static_cast<kplIGui3dBaseController*>(m_fromDateButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_fromDateText.get()),
                                       static_cast<kplIGui3dBaseController*>(m_toDateButton.get()),
                                       static_cast<kplIGui3dBaseController*>(m_toDateText.get()),
                                       static_cast<kplIGui3dBaseController*>(m_fromToContainer.get())})
        kplGui3dPanelParts::MoveToLayer(ItemOf(c), layer);
    for (int day = 0; day < 7; ++day) {
        kplGui3dPanelParts::MoveToLayer(ItemOf(m_dayButtons[day].get()), layer);
        kplGui3dPanelParts::MoveToLayer(ItemOf(m_dayRows[day].get()), layer);
    }
}

// Covers the same parts as apply_layer, the open picker included; a part added to the panel has to
// be entered in both.
void kplGui3dTavSchedulerProController::apply_transparency(float t) {
    auto set = [t](kplIGui3dBaseController* c) {
        if (kplIGui3dItem* item = ItemOf(c)) item->set_transparency(t);
    };
    set(m_datePicker.get());
    set(m_fromDateButton.get());
    set(m_fromDateText.get());
    set(m_toDateButton.get());
    set(m_toDateText.get());
    set(m_fromToContainer.get());
    for (int day = 0; day < 7; ++day) {
        set(m_dayButtons[day].get());
        set(m_dayRows[day].get());
    }
}

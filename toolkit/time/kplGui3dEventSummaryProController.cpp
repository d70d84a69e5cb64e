/*
 * Shows one event as a single line and reports what the user wants to change, without editing the
 * time or value itself. The setters store hours, minutes, day mask and disabled state, then call
 * the matching update_gfx method, which writes that state into the parts. A click on the line asks
 * for the time to be edited and a click on the value button for the value, while the toggle at the
 * end changes the state directly through set_disable. Values may be set before onAwake, which
 * finishes by drawing whatever is stored.
 */
#include "toolkit/time/kplGui3dEventSummaryProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"

#include <algorithm>

using engine::Vector3;

namespace {

// The first character of a UTF-8 text (empty for an empty text).
std::string FirstCharacter(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character, so the scan runs to the next lead byte. For
    // "é", stored as C3 A9, n goes from 1 to 2 and both bytes are returned; for "Monday" it stays
    // at 1.
    if (text.empty()) return {};
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return text.substr(0, n);
}

// A button of the line under `parent`: a toggle with an empty label on the item
// background texture.
kplControllerRef<kplIGui3dButtonProController> MakeToggle(engine::SceneObject& parent, const char* name) {
    kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* button = ref.get();
    // An empty ref tells the caller that there is no button. Later code tests the ref before each
    // use, so the line works on without it.
    if (!button || !button->item()) return {};
    kplGui3dTimeParts::Adopt(*button->item(), parent, name, -0.001f);
    button->set_label("");
    button->set_toggle(true);
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin())
        if (kplIGui3dMesh* mesh = button->item()->mesh()) mesh->set_texture(skin->itemBackgroundTexture());
    return ref;
}

// Sizes a button to (w, h) at (x, 0) with its face a centred square of `factor` of the
// smaller side.
void PlaceSquareFace(kplIGui3dButtonProController* button, float x, float w, float h, float d, float factor) {
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item) return;
    item->set_size({w, h, d});
    // The depth the item already has is kept; only x and y belong to this layout.
    const float z = item->transform()->localPosition().z;
    item->transform()->set_localPosition({x, 0, z});
    if (kplIGui3dMesh* mesh = item->mesh()) {
        // A zero height would divide by zero, so it counts as square.
        const float r = h > 0 ? w / h : 1.0f;
        // The scale is relative to the item, so the longer side is shrunk by the aspect ratio.
        // With w = 0.2, h = 0.1 and factor 0.7, r is 2 and the scale becomes (0.35, 0.7), a face
        // of 0.07 by 0.07.
        const Vector3 square = r >= 1 ? Vector3{r > 0 ? 1 / r : 1, 1, 0} : Vector3{1, r, 0};
        mesh->set_scale(square * factor);
        mesh->Update();
    }
}

} // namespace

kplGui3dEventSummaryProController::kplGui3dEventSummaryProController() = default;
// Defaulted here, where the item and label types held by unique_ptr are complete; the header only
// declares their names.
kplGui3dEventSummaryProController::~kplGui3dEventSummaryProController() = default;

void kplGui3dEventSummaryProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The label is passed by the address of m_textItem because the label itself is created further
    // down.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_to_layer(layer); },
                                                 .transparency = [this](float t) { set_transparency(t); }});
    // Makes the line itself a target for clicks; the handler below turns them into a request to
    // edit the time.
    m_baseItem->set_isInteractive(true);
    if (kplSelectionCallbacks* selection = m_baseItem->selectionCallbacks())
        m_connections.push_back(selection->onClickedCallback().Connect([this](const auto&) {
            if (!m_onEditTimeCallback.Empty()) m_onEditTimeCallback(this);
        }));
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    m_itemValue = MakeToggle(*obj, "_itemValue");
    if (kplIGui3dButtonProController* value = m_itemValue.get())
        m_connections.push_back(value->onClickedCallback().Connect([this](kplIGui3dButtonProController*) {
            // The click is only reported. The owner of the line does the editing and hands back
            // results through the setters.
            if (!m_onEditValueCallback.Empty()) m_onEditValueCallback(this);
        }));

    m_lineBorder = kpl::Stage::Gui::System::CreateLineBorderRef();
    if (kplIGui3dLineBorderProController* box = m_lineBorder.get(); box && box->item()) {
        kplGui3dTimeParts::Adopt(*box->item(), *obj, "_lineBorder", -0.001f);
        if (kplIGui3dMeshText* t = box->text()) {
            t->set_fontSize(t->fontSize() * 1.5f);
            t->set_lineSpacing(0.8f);
            t->set_text("");
            t->Update();
        }
    }

    // Monday first: the names at 1 to 6, then Sunday's
    const platform::Culture& culture = platform::Culture::Current();
    // Emptied first because the loop appends.
    m_daysNames.clear();
    // dayNames starts with Sunday at 0, so i % 7 maps 7 back to it. English names give "MTWTFSS",
    // the order in which update_gfx_days reads the mask bits.
    for (int i = 1; i <= 7; ++i) m_daysNames += FirstCharacter(culture.dayNames[static_cast<std::size_t>(i % 7)]);

    m_textDays = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);
    if (engine::SceneObject* o = m_textDays->gameObject()) o->set_name("_textDays");
    m_textDays->set_richText(true);
    m_textDays->set_text(m_daysNames);
    // Anchored at the left edge, so the x offset set in update_presentation is where the first
    // letter begins.
    m_textDays->set_anchor(engine::TextAnchor::MiddleLeft);
    if (skin) m_textDays->set_color(skin->textDisabledColor());
    m_textDays->set_lineSpacing(0.8f);

    m_itemDisable = MakeToggle(*obj, "_itemDisable");
    if (kplIGui3dButtonProController* toggle = m_itemDisable.get()) {
        // Selected means enabled, hence the negation. The handler also runs when update_gfx_state
        // sets the toggle, and set_disable then finds the state unchanged and returns.
        m_connections.push_back(toggle->onSelectCallback().Connect(
            [this](kplIGui3dButtonProController* button) { set_disable(!button->selected()); }));
        // the toggle's colour is the line's (update_gfx_state), not the button's state look,
        // which paints an unticked toggle in the line's own background (unseen, so the user
        // could not find it to enable the event again)
        m_connections.push_back(toggle->onGfxStateCallback().Connect(&kplGui3dPanelParts::IgnoreGfxState));
    }

    // Must precede update_gfx_days, which puts this colour into the text. It is taken once here
    // and not read again by Update; without a skin the white default remains.
    if (skin) m_editRichTextColor = "#" + kplMathUtility::ColorToHex(engine::Color32(skin->textColor()));
    update_gfx_time();
    update_gfx_days();
    update_gfx_state();
}

void kplGui3dEventSummaryProController::onDestroy() {
    // Disconnects before anything is terminated, since the handlers capture this and call into the
    // parts.
    m_connections.clear();
    if (m_textDays) m_textDays->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dEventSummaryProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dEventSummaryProController::text() const { return m_textItem.get(); }
kplIGui3dMeshText* kplGui3dEventSummaryProController::daysText() const { return m_textDays.get(); }

void kplGui3dEventSummaryProController::Update() {
    // Contents first, layout last, so that update_presentation works on the current texts and
    // states.
    update_gfx_time();
    update_gfx_days();
    update_gfx_state();
    update_presentation();
}

void kplGui3dEventSummaryProController::set_maskDays(int maskDays) {
    // An equal mask skips the redraw. Unlike set_disable, this setter and the two for the time
    // raise no callback.
    if (maskDays == m_maskDays) return;
    m_maskDays = maskDays;
    update_gfx_days();
}

void kplGui3dEventSummaryProController::set_hours(std::uint8_t hours) {
    if (hours == m_hours) return;
    // Keeps m_hours within 0 to 23: a value of 30 is stored as 23 rather than refused.
    m_hours = std::min<std::uint8_t>(hours, 23);
    update_gfx_time();
}

void kplGui3dEventSummaryProController::set_minutes(std::uint8_t minutes) {
    if (minutes == m_minutes) return;
    // The same limit for minutes: 75 becomes 59.
    m_minutes = std::min<std::uint8_t>(minutes, 59);
    update_gfx_time();
}

void kplGui3dEventSummaryProController::set_disable(bool disable) {
    if (disable == m_disable) return;
    // Stored before the redraw on purpose: update_gfx_state sets the toggle, whose handler calls
    // this method again, and only the stored value makes that inner call return at the check
    // above.
    m_disable = disable;
    update_gfx_state();
    // Raised after the redraw, so a handler sees the line in its new state. Calls from code raise
    // it just as a tap on the toggle does.
    if (!m_onStateCallback.Empty()) m_onStateCallback(this);
}

void kplGui3dEventSummaryProController::update_gfx_time() {
    kplIGui3dMeshText* t = m_lineBorder ? m_lineBorder->text() : nullptr;
    // Before onAwake there is no box; the stored time is drawn when onAwake ends.
    if (!t) return;
    t->set_text(kplGui3dTimeParts::PlainTime(m_hours, m_minutes));
    t->Update();
}

void kplGui3dEventSummaryProController::update_gfx_days() {
    if (!m_textDays) return;
    std::string text;
    std::size_t at = 0;
    for (int i = 0; i < 7; ++i) {
        // The letters are cut out again by character, not by byte, as one may take several bytes.
        // The clamp keeps substr from throwing: a start equal to the size is allowed and gives an
        // empty string.
        const std::string letter = FirstCharacter(m_daysNames.substr(std::min(at, m_daysNames.size())));
        at += letter.size();
        // Bit 0 is Monday and bit 6 Sunday. A mask of 5 (bits 0 and 2) colours Monday and
        // Wednesday; the other letters keep the label's own colour.
        if ((m_maskDays >> i) & 1)
            text += "<color=" + m_editRichTextColor + ">" + letter + "</color> ";
        else
            text += letter + " ";
    }
    m_textDays->set_text(text);
    m_textDays->Update();
}

void kplGui3dEventSummaryProController::update_gfx_state() {
    // The skin is fetched at each call, so Update picks up changed colours for the time and the
    // toggle. Without one, only the states are set.
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMeshText* t = m_lineBorder ? m_lineBorder->text() : nullptr; t && skin) {
        t->set_color(m_disable ? skin->textDisabledColor() : skin->textColor());
        t->Update();
    }
    if (kplIGui3dButtonProController* value = m_itemValue.get()) value->set_disable(m_disable);
    // a change of the toggle comes back through its select callback with no further effect
    if (kplIGui3dButtonProController* toggle = m_itemDisable.get()) {
        toggle->set_selected(!m_disable);
        // the plain fill: in the text colour when on, dimmed when off
        if (kplIGui3dMesh* mesh = toggle->item() ? toggle->item()->mesh() : nullptr; mesh && skin) {
            mesh->set_color(m_disable ? skin->textDisabledColor() : skin->textColor());
            mesh->Update();
        }
    }
}

void kplGui3dEventSummaryProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y, d = size.z;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    // The value button and the toggle share this width. For w = 1 the button covers 0 to 0.2, the
    // time box 0.2 to 0.5, the letters begin at 0.525 and the toggle covers 0.8 to 1.
    const float bw = 0.2f * w;
    PlaceSquareFace(m_itemValue.get(), 0, bw, h, d, 0.7f);
    if (kplIGui3dItem* box = m_lineBorder ? m_lineBorder->item() : nullptr) {
        box->set_size({0.3f * w, 0.7f * h, d});
        const float z = box->transform()->localPosition().z;
        // The box is 0.7 h high, so moving it down by 0.15 h leaves equal room above and below.
        box->transform()->set_localPosition({bw, -0.15f * h, z});
        m_lineBorder->Update();
    }
    if (m_textDays) {
        m_textDays->set_containerSize(size);
        m_textDays->set_offset({0.525f * w, 0, 0});
        m_textDays->Update();
    }
    // Starts one button width before the right edge, so it ends flush with the line at any width.
    // The small factor shrinks the drawn face, while the item keeps its full size.
    PlaceSquareFace(m_itemDisable.get(), w - bw, bw, h, d, 0.2f);
}

void kplGui3dEventSummaryProController::move_to_layer(int layer) {
    if (m_textDays) kplGui3dPanelParts::MoveToLayer(m_textDays->gameObject(), layer);
    if (m_lineBorder) kplGui3dPanelParts::MoveToLayer(m_lineBorder->item(), layer);
    if (m_itemDisable) kplGui3dPanelParts::MoveToLayer(m_itemDisable->item(), layer);
    if (m_itemValue) kplGui3dPanelParts::MoveToLayer(m_itemValue->item(), layer);
}

void kplGui3dEventSummaryProController::set_transparency(float value) {
    if (m_textDays) m_textDays->set_transparency(value);
    // The casts bring the box and the buttons to one base type so that a single loop serves them;
    // parts that were not created are null and are passed over.
    for (kplIGui3dBaseController* part : {static_cast<kplIGui3dBaseController*>(m_lineBorder.get()),
                                          static_cast<kplIGui3dBaseController*>(m_itemDisable.get()),
                                          static_cast<kplIGui3dBaseController*>(m_itemValue.get())})
        if (part && part->item()) part->item()->set_transparency(value);
}

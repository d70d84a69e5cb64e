/*
 * Opens an editor for an embedded row in one of two forms: a copy of the row's editor on a veil
 * over the whole screen, or a pop-up with a colour picker. Open chooses the form from the kind it
 * is given. Edits leave as text through m_setValue while the user works, and m_raise follows once
 * the user closes the editor. Close takes either form down without calling m_raise. Each form
 * keeps its connections in a list of its own, which is emptied before its objects are destroyed.
 */
#include "widgets/events/kplGui3dTavEmbeddedEditor.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/entry/kplIGui3dTavRGBProController.h"
#include "widgets/events/kplGui3dTavEmbeddedRows.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <exception>
#include <utility>

using engine::Vector3;

namespace {

// The copy is a child of the veil and stands this far in front of it.
constexpr float kCopyDepth = -0.001f;
// the veil stands this far in front of its line
constexpr float kVeilDepth = 0.05f;

void SetLocal(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

} // namespace

kplGui3dTavEmbeddedEditor::kplGui3dTavEmbeddedEditor(std::string host, std::function<void(const std::string&)> setValue,
                                                     std::function<void()> raise)
    : m_host(std::move(host)), m_setValue(std::move(setValue)), m_raise(std::move(raise)) {}

void kplGui3dTavEmbeddedEditor::log(const std::string& what) const { kpl::Console::WriteLine(m_host + ": " + what); }

// Does nothing while an editor is open. The address of the kind is kept and read again by later
// layouts, so the kind must outlive the open editor. A colour row wins over makeEditor; a kind
// with neither opens nothing.
void kplGui3dTavEmbeddedEditor::Open(const kplGui3dTavEmbeddedKind& kind, kplIGui3dItem* line, kplIGui3dItem* cell,
                                     const std::string& title) {
    if (isOpen()) return;
    m_kind = &kind;
    if (kind.colourRow)
        open_colour(cell, title);
    else if (kind.makeEditor)
        open_copy(line, cell);
}

// Both calls are harmless when their form is not open, so the caller need not know which one is.
void kplGui3dTavEmbeddedEditor::Close() {
    CloseVeil();
    ClosePopUp();
}

// ---- the copy on the veil

void kplGui3dTavEmbeddedEditor::open_copy(kplIGui3dItem* line, kplIGui3dItem* cell) {
    const kplGui3dTavEmbeddedKind& kind = *m_kind;
    const std::string name = kind.base ? kind.base->label() : std::string();
    if (!create_veil(name, line)) return;
    kplIGui3dItem* veil = m_veil->item();
    const int layer = cell ? cell->layer() : veil->layer();
    // The callback holds its own copy of valueText, so it does not go through m_kind, and it asks
    // for the text at each change.
    m_copy = kind.makeEditor(name, layer, [this, valueText = kind.valueText] { m_setValue(valueText()); });
    if (!m_copy || !m_copy->item()) {
        log("the editor of the " + kind.kind + " row cannot open");
        // Takes the veil down again, or it would cover the screen with nothing on it to edit.
        CloseVeil();
        return;
    }
    if (engine::Transform* t = m_copy->item()->transform()) t->SetParent(veil->transform(), false);
    place_copy();
    // Stored with the veil's connections, so it ends together with the veil and cannot place a
    // copy that is gone.
    m_veilConnections.push_back(
        m_copy->item()->onScreenChangedCallback().Connect([this](float, float) { place_copy(); }));
}

bool kplGui3dTavEmbeddedEditor::create_veil(const std::string& name, kplIGui3dItem* line) {
    kplControllerRef<kplIGui3dButtonProController> button = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* b = button.get();
    if (!b || !b->item()) {
        log("the edit veil cannot open");
        return false;
    }
    // Stored only after the check, so a failed creation leaves the editor closed.
    m_veil = button;
    kplIGui3dItem* item = b->item();
    item->set_name(name);
    if (line) item->set_layer(line->layer());
    b->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    b->set_label("");
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::black());
        mesh->set_transparency(0.2f);
        mesh->Update();
    }
    // There is no copy yet, so this call only sizes and places the veil; open_copy places the copy
    // later.
    Place(line);
    m_veilConnections.push_back(
        b->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { on_veil_click(); }));
    return true;
}

// Stretches the veil over the screen and moves it in front of the line. Without a line it keeps
// its size and position.
void kplGui3dTavEmbeddedEditor::Place(kplIGui3dItem* line) {
    kplIGui3dItem* item = m_veil ? m_veil->item() : nullptr;
    if (!item || !line || !line->transform()) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    item->AlignToScreen(vnScreen::AlignmentMode());
    if (engine::Transform* t = item->transform()) {
        Vector3 p = t->position();
        // Only the world z is replaced, after the alignment has set the position: a line at z 2
        // puts the veil at 1.95.
        p.z = line->transform()->position().z - kVeilDepth;
        t->set_position(p);
    }
    place_copy();
}

// Centres the copy on the veil, as wide as the veil and two rows high. On a veil of 8 by 6 with
// rows of 0.5 the copy is 8 by 1 at x 0 and y -(6 - 1) / 2 = -2.5.
void kplGui3dTavEmbeddedEditor::place_copy() {
    kplIGui3dItem* veil = m_veil ? m_veil->item() : nullptr;
    kplIGui3dItem* copy = veil && m_copy ? m_copy->item() : nullptr;
    if (!copy) return;
    const Vector3 o = veil->size();
    const Vector3 size{o.x, 2 * vnUtility::CalculateHeightRow(0), 0};
    copy->set_size(size);
    SetLocal(copy, {(o.x - size.x) / 2, -(o.y - size.y) / 2, kCopyDepth});
    m_copy->Update();
    // a screen change lays the embedded row out again; it stays inert
    if (m_kind && !m_kind->live && m_kind->disableAllInteraction) m_kind->disableAllInteraction(true);
}

void kplGui3dTavEmbeddedEditor::on_veil_click() {
    // the veil goes with the copy on it, the owner reads the value, then the veil is
    // forgotten
    kplIGui3dButtonProController* veil = m_veil.get();
    // The connections go first, so a screen change can no longer reach place_copy while the
    // objects are taken down.
    m_veilConnections.clear();
    m_copy = nullptr;
    kplGui3dPanelParts::DestroyObject(veil);
    m_raise();
    m_veil = nullptr;
}

// Closes the veil without telling the owner, unlike a click on it. The raw pointer is fetched
// before the members are cleared, because DestroyObject still needs it.
void kplGui3dTavEmbeddedEditor::CloseVeil() {
    if (!m_veil && m_veilConnections.empty()) return;
    m_veilConnections.clear();
    kplIGui3dButtonProController* veil = m_veil.get();
    m_veil = nullptr;
    m_copy = nullptr;
    kplGui3dPanelParts::DestroyObject(veil);
}

// ---- the colour pop-up

void kplGui3dTavEmbeddedEditor::open_colour(kplIGui3dItem* cell, const std::string& title) {
    // The handlers below capture this pointer, so the row must stay alive as long as the pop-up is
    // connected.
    kplIGui3dTavRowRGBProController* row = m_kind->colourRow;
    try {
        m_popUp = vnFactory::CreatePopUp();
    } catch (const std::exception& e) {
        log(std::string("the colour pop-up cannot open: ") + e.what());
        return;
    }
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    if (!popUp || !popUp->item()) {
        // Forgets the unusable pop-up, so nothing stays half open.
        m_popUp = nullptr;
        return;
    }
    const int layer = cell ? cell->layer() : popUp->item()->layer();
    popUp->set_iconTexture(nullptr);
    popUp->set_iconColor({0, 0, 0, 0});
    popUp->set_title(title);
    kplIGui3dItem* p = popUp->item();
    p->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    p->AlignToScreen(vnScreen::AlignmentMode());
    if (engine::Transform* t = p->transform()) {
        Vector3 local = t->localPosition();
        local.z = -0.1f;
        t->set_localPosition(local);
    }
    // A failure here does not stop the opening: the pop-up is shown without a picker, and closing
    // it still reports the row's colour.
    try {
        m_picker = vnFactory::CreateColor("rgbPopUp");
    } catch (const std::exception& e) {
        log(std::string("the colour picker cannot open: ") + e.what());
    }
    if (kplIGui3dTavRGBProController* picker = m_picker.get(); picker && picker->item()) {
        const float R = vnUtility::CalculateHeightRow(0);
        kplIGui3dItem* item = picker->item();
        item->set_layer(layer);
        picker->set_withBrightness(true);
        picker->SetBrightness(row->Brightness());
        // Leaves the top row of the pop-up free: with a height of 10 and a row of 1 the picker is
        // 9 high and starts 1 lower.
        item->set_size({p->size().x, p->size().y - R, 0});
        const Vector3 at = p->transform()->localPosition();
        SetLocal(item, {at.x, at.y - R, at.z - 0.001f});
        if (kplIGui3dListProController* list = popUp->list()) list->AddItem(picker, kpl::Value(), false);
        picker->SetColor(engine::Color(row->GetColor()));
        // Sent again so that the row's brightness is the last thing the picker receives after the
        // colour.
        picker->SetBrightness(row->Brightness());
        // Connected only after the starting colour is set, so loading it does not call m_setValue.
        // Releasing the mouse sends the picker's colour and logs it.
        m_popUpConnections.push_back(
            picker->onMouseUpCallback().Connect([this, row](kplIGui3dTavRGBProController*, engine::Color c) {
                row->setColor(engine::Color32(c), false);
                const std::string text = kplGui3dTavEmbeddedRows::ColorText(engine::Color32(c));
                m_setValue(text);
                kpl::Console::WriteLine("Set : " + text);
            }));
        // Runs on each colour change and takes the text from the row after storing the colour
        // there.
        m_popUpConnections.push_back(
            picker->onColorChangeCallback().Connect([this, row](kplIGui3dTavRGBProController*, engine::Color c) {
                row->setColor(engine::Color32(c), false);
                m_setValue(kplGui3dTavEmbeddedRows::ColorText(row->GetColor()));
            }));
    }
    // Drops handlers the pop-up already had, so only the one connected next answers its closing.
    popUp->onClosePopUp().Clear();
    m_popUpConnections.push_back(popUp->onClosePopUp().Connect([this, row](kplIGui3dTavPopUpProController*) {
        m_setValue(kplGui3dTavEmbeddedRows::ColorText(row->GetColor()));
        kpl::Stage::Gui::System::HideLayerPopUp();
        m_popUpConnections.clear();
        m_picker = nullptr;
        m_popUp = nullptr;
        // Comes last, when the value is sent and the members are cleared, so the owner finds the
        // pop-up already gone.
        m_raise();
    }));
    // Shown only after the content and handlers are in place.
    kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
}

// Closes from the program's side: neither m_setValue nor m_raise is called. The raw pointer
// outlives the cleared member so that the object can be destroyed after its layer is hidden.
void kplGui3dTavEmbeddedEditor::ClosePopUp() {
    kplIGui3dTavPopUpProController* popUp = m_popUp.get();
    if (!popUp) return;
    // the handlers go first: the pop-up's close must not reach a host that is going
    m_popUpConnections.clear();
    popUp->onClosePopUp().Clear();
    m_picker = nullptr;
    m_popUp = nullptr;
    kpl::Stage::Gui::System::HideLayerPopUp();
    kplGui3dPanelParts::DestroyObject(popUp);
}

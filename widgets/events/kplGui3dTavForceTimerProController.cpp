/*
 * Runs a panel with a title bar on top and a vertical list of timer rows below it, each row
 * holding a start, an end and a value. onAwake builds the parts and has to come first; until it
 * has run, the other methods do nothing or return null or empty results. Taps on the bar's two
 * icons are only passed on through callbacks that carry the panel, so the add icon creates no row
 * until its listener calls addEvent. Sizes and positions are worked out in update_presentation,
 * which the row and label changes call. The list is the sole store of rows: rows() and GetData
 * read it afresh on each call.
 */
#include "widgets/events/kplGui3dTavForceTimerProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "widgets/timers/kplIGui3dTavRowForceTimerProController.h"

#include <algorithm>
#include <exception>

using engine::Vector3;
using EFont = kplIGui3dAppUtility::EFontSize;

namespace {

// Negative z step between stacked parts: the list is adopted at -0.001 and the title bar one step
// further, at -0.002.
constexpr float kPartDepth = -0.001f;

// Height unit of the whole panel: the title bar is asked to be one unit high and a timer row two.
// It is computed on each call, not cached.
float RowH() { return vnUtility::CalculateHeightRow(0); }

// Does nothing for a null item or one without a transform, so callers need not check.
void SetLocal(kplIGui3dItem* item, const Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

} // namespace

kplGui3dTavForceTimerProController::kplGui3dTavForceTimerProController() = default;
kplGui3dTavForceTimerProController::~kplGui3dTavForceTimerProController() = default;

void kplGui3dTavForceTimerProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float h = RowH();

    // m_textItem is still empty here, so its address is handed over rather than its value; the
    // label is created further down. The three handlers may run before the bar and list exist,
    // which is why the methods behind them check each part for null.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_to_layer(layer); },
                                                 .transparency = [this](float t) { set_transparency(t); }});
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->set_texture(skin->tavBackgroundTexture());
        // The second component is the app height counted in row heights: 800 over a row of 50
        // gives 16. A row height of 0 falls back to 1 instead of dividing by zero.
        mesh->set_textureSize({1, h > 0 ? vnScreen::AppHeight() / h : 1});
    }
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", kPartDepth);
    m_textItem->set_anchor(engine::TextAnchor::MiddleLeft);
    const float d = kPartDepth;

    m_list = kpl::Stage::Gui::System::CreateListRef();
    if (kplIGui3dListProController* list = m_list.get(); list && list->item()) {
        list->set_horizontal(false);
        list->set_outline(false);
        kplGui3dTimeParts::Adopt(*list->item(), *obj, "list", kPartDepth);
        // No texture and zero alpha, so the list draws no background of its own over the panel's.
        if (kplIGui3dMesh* mesh = list->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
    }

    m_titleBar = kpl::Stage::Gui::System::CreateTitleBarRef();
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        bar->set_label("FORCE TIMER");
        kplGui3dTimeParts::Adopt(*bar->item(), *obj, "_titleBar", d + kPartDepth);
        if (kplIGui3dMesh* mesh = bar->item()->mesh(); mesh && skin) {
            mesh->set_color(skin->tavBarColor());
            mesh->set_texture(skin->tavBarBackground());
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = bar->text()) t->set_overflow(false);
        if (kplIGui3dButtonProController* back = bar->buttonLeft()) {
            // named for what it does, as the add icon
            if (back->item()) back->item()->set_name("_forceTimerBack");
            kplGui3dTimeParts::ShowIcon(*back, "arrow_left");
            // This handler is a plain function that knows nothing of the panel, so its
            // subscription is not kept; the click handler below captures this and must be held in
            // m_connections.
            back->onGfxStateCallback() += &kplGui3dTimeParts::ArrowLook;
            m_connections.push_back(
                back->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { raise(m_onBackCallback); }));
            back->Draw();
        }
        if (kplIGui3dButtonProController* add = bar->buttonRight()) {
            // every title bar's right button is "_btnRight": this one is named for what it does
            if (add->item()) add->item()->set_name("_addEvent");
            kplGui3dTimeParts::ShowIcon(*add, "add");
            add->onGfxStateCallback() += &kplGui3dTimeParts::ArrowLook;
            m_connections.push_back(
                add->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { raise(m_onAddCallback); }));
            add->Draw();
        }
    }
    m_zHeight = d + kPartDepth;
}

void kplGui3dTavForceTimerProController::onDestroy() {
    // Subscriptions go first because their handlers capture this and must not fire while the parts
    // are being terminated. The null checks cover a panel whose onAwake returned early.
    m_rowConnections.clear();
    m_connections.clear();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavForceTimerProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavForceTimerProController::text() const { return m_textItem.get(); }

void kplGui3dTavForceTimerProController::Update() { update_presentation(); }

void kplGui3dTavForceTimerProController::raise(kplGui3dTavForceTimerProEvent& callback) {
    if (!callback.Empty()) callback(this);
}

std::string kplGui3dTavForceTimerProController::label() const {
    // The title bar holds the text; the panel keeps no copy, so without a bar the label reads as
    // empty and set_label has no effect.
    const kplIGui3dTitleBarProController* bar = m_titleBar.get();
    return bar ? bar->label() : std::string();
}

void kplGui3dTavForceTimerProController::set_label(const std::string& label) {
    kplIGui3dTitleBarProController* bar = m_titleBar.get();
    if (!bar) return;
    bar->set_label(label);
    update_presentation();
}

std::vector<kplIGui3dTavRowForceTimerProController*> kplGui3dTavForceTimerProController::rows() const {
    std::vector<kplIGui3dTavRowForceTimerProController*> out;
    const kplIGui3dListProController* list = m_list.get();
    if (!list) return out;
    // The list hands out base controllers; children of another type are skipped, and the order of
    // the rest is kept.
    for (kplIGui3dBaseController* child : list->children())
        if (auto* row = dynamic_cast<kplIGui3dTavRowForceTimerProController*>(child)) out.push_back(row);
    return out;
}

// ---- rows

void kplGui3dTavForceTimerProController::addItemToList(kplIGui3dTavRowForceTimerProController* item) {
    // Unlike addEvent, this leaves the row's times and style as the caller set them and does not
    // subscribe to its delete callback.
    kplIGui3dListProController* list = m_list.get();
    if (!list || !item || !item->item()) return;
    list->AddItem(item, kpl::Value(), false);
    update_presentation();
}

kplIGui3dTavRowForceTimerProController* kplGui3dTavForceTimerProController::addEvent(EForceTimerRowStyle style) {
    kplIGui3dListProController* list = m_list.get();
    if (!list) return nullptr;
    kplControllerRef<kplIGui3dTavRowForceTimerProController> created;
    // A factory failure is logged and becomes a null result, so callers must check what addEvent
    // returns.
    try {
        created = vnFactory::CreateRowForceTimer("_rowForceTimer");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("forced-timer panel: no row can be added: ") + e.what());
        return nullptr;
    }
    kplIGui3dTavRowForceTimerProController* row = created.get();
    if (!row || !row->item()) return nullptr;
    row->set_uiStyle(style);
    // The clock is read once so both times share one base: at 10:00 the row starts at 10:01 and
    // ends at 12:00.
    const platform::DateTime now = kplGui3dTimeParts::Now();
    row->set_startDateTime(now.AddMinutes(1));
    row->set_endDateTime(now.AddHours(2));
    m_rowConnections.push_back(row->onDeleteCallback().Connect(
        [this](kplIGui3dTavRowForceTimerProController* sender) { remove_row(sender); }));
    row->Update();
    list->AddItem(row, kpl::Value(), false);
    list->Reorder(true);
    list->Update();
    update_presentation();
    return row;
}

void kplGui3dTavForceTimerProController::remove_row(kplIGui3dTavRowForceTimerProController* row) {
    kplIGui3dListProController* list = m_list.get();
    if (!list || !row) return;
    list->RemoveItem(row, true);
    // Row colours alternate by position, so the remaining rows need a new pass: when the first of
    // three goes, the former second becomes index 0 and takes colour A.
    update_presentation();
}

void kplGui3dTavForceTimerProController::removeAllItemToList() {
    if (kplIGui3dListProController* list = m_list.get()) list->RemoveAllItems(true);
    // Only the row subscriptions are dropped; those of the back and add icons live in
    // m_connections and keep working.
    m_rowConnections.clear();
}

std::vector<ForceTimerModel> kplGui3dTavForceTimerProController::GetData() const {
    std::vector<ForceTimerModel> out;
    for (const kplIGui3dTavRowForceTimerProController* row : rows())
        out.emplace_back(row->startDateTime(), row->endDateTime(), row->componentValue(), "");
    return out;
}

// ---- layout

void kplGui3dTavForceTimerProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y, R = RowH();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    // Both stay 0 without a title bar, and the list then takes the full panel height from the top.
    float barH = 0, barY = 0;
    if (kplIGui3dTitleBarProController* bar = m_titleBar.get(); bar && bar->item()) {
        kplIGui3dItem* b = bar->item();
        b->set_size({W, R, 0});
        SetLocal(b, {(W - b->size().x) * 0.5f, 0, -0.05f});
        // a title too long for the room between the arrow and the add icon is cut there
        // with "..." by the bar
        if (kplIGui3dMeshText* t = bar->text()) t->set_fontSize(vnUtility::CalculateFontSize({W, R}, EFont::large, 1));
        bar->Update();
        // Read back from the item rather than assumed to be R, since the list is placed from the
        // bar's real size.
        barH = b->size().y;
        barY = b->transform()->localPosition().y;
    }
    kplIGui3dListProController* list = m_list.get();
    if (!list || !list->item()) return;
    kplIGui3dItem* l = list->item();
    // With H 20 and a bar 2 high at y 0, the list is 18 high and sits at y -2. A panel lower than
    // its bar gives a list height of 0, never a negative one.
    l->set_size({W, std::max(0.0f, H - barH), 0});
    SetLocal(l, {(W - l->size().x) * 0.5f, barY - barH, kPartDepth});
    if (kplIGui3dMesh* mesh = l->mesh()) {
        mesh->set_textureSize({1, R > 0 ? l->size().y / R : 1});
        mesh->Update();
    }
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    int index = 0;
    for (kplIGui3dTavRowForceTimerProController* row : rows()) {
        kplIGui3dItem* r = row->item();
        if (!r) continue;
        r->set_eVisualStyle(kplGui3dItemEVisualStyle::RowStyle);
        r->set_size({W, 2 * R, 0});
        if (m_useCustomRowStyle && skin)
            if (kplIGui3dMesh* mesh = r->mesh()) {
                mesh->set_color(index % 2 == 0 ? skin->tavBackgroundColorA() : skin->tavBackgroundColorC());
                mesh->Update();
            }
        // Counts only rows that have an item, so a skipped one does not break the A, C, A, C
        // sequence.
        ++index;
        row->Update();
    }
    // Must follow the loop, as the list can only place the rows by their new heights once these
    // are set.
    list->Reorder(true);
    list->Update();
}

void kplGui3dTavForceTimerProController::move_to_layer(int layer) {
    if (m_titleBar) kplGui3dPanelParts::MoveToLayer(m_titleBar->item(), layer);
    if (m_list) kplGui3dPanelParts::MoveToLayer(m_list->item(), layer);
}

void kplGui3dTavForceTimerProController::set_transparency(float t) {
    // The casts give both pointers the one common type a braced list needs; a missing part is null
    // and is skipped.
    for (kplIGui3dBaseController* part :
         {static_cast<kplIGui3dBaseController*>(m_titleBar.get()), static_cast<kplIGui3dBaseController*>(m_list.get())})
        if (part && part->item()) part->item()->set_transparency(t);
}

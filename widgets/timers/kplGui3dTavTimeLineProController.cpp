/*
 * Shows a span of the day as a bar between two draggable handles on a panel strip. The handles'
 * local x is the working state: the bar's place, width and label are derived from it, and dragging
 * the bar writes it back to both handles. Each layout pass, run by Update, by the hook set in
 * onAwake and when a pad opens, sizes the parts, puts the handles at the strip's ends and
 * refreshes bar and label. A click on a handle opens a numeric pad, an object outside the strip
 * that onDestroy has to close. Until onAwake has built the parts, the methods that need them
 * return early.
 */
#include "widgets/timers/kplGui3dTavTimeLineProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"

#include <algorithm>
#include <cmath>
#include <exception>

using engine::Vector3;

namespace {

// Local depths on the strip. The bar reaches to the middle of each handle, so the handles lie in
// front of it and cover its ends.
constexpr float kBarDepth = -0.001f;
constexpr float kHandleDepth = -0.005f;

// Takes null, so callers can test the item alone and need no separate check that the button was
// made.
kplIGui3dItem* ItemOf(kplIGui3dButtonProController* b) { return b ? b->item() : nullptr; }

float LocalX(const kplIGui3dItem* item) { return item ? item->transform()->localPosition().x : 0; }

void SetLocalX(kplIGui3dItem* item, float x) {
    if (!item) return;
    Vector3 p = item->transform()->localPosition();
    p.x = x;
    item->transform()->set_localPosition(p);
}

// A button under `parent` named `name` that keeps the colour given here in every state,
// with an empty label, draggable along x only, corners `cornerMask` rounded.
kplControllerRef<kplIGui3dButtonProController> Part(engine::SceneObject& parent, const char* name,
                                                    const engine::Color& color, int cornerMask, float z) {
    kplControllerRef<kplIGui3dButtonProController> button = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* b = button.get();
    // A button that could not be made, or has no item, goes back as it is; later code tests for it
    // through ItemOf.
    if (!b || !b->item()) return button;
    kplIGui3dItem* item = b->item();
    kplGui3dTimeParts::Adopt(*item, parent, name, z);
    b->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    b->set_label("");
    item->set_isDraggable(true);
    item->SetDragAxes(true, false, false);
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(color);
        mesh->set_cornerMask(cornerMask);
        mesh->set_cornerRadius(0.01f);
        mesh->set_cornerResolution(20);
        mesh->Update();
    }
    return button;
}

} // namespace

kplGui3dTavTimeLineProController::kplGui3dTavTimeLineProController() = default;
kplGui3dTavTimeLineProController::~kplGui3dTavTimeLineProController() = default;

std::string kplGui3dTavTimeLineProController::TimeText(double fraction) {
    // the hours of the day cut toward zero, the minutes 59 times the rest of the hour cut
    // toward zero (so half past reads :29); a hair added keeps a whole hour, as the float
    // arithmetic gives it, from reading as the minute before
    const double f = 24 * std::clamp(fraction, 0.0, 1.0) + 1e-4;
    // The hour has no leading zero and the minutes have two digits: 0.3125 gives f = 7.5001, so 7
    // and int(59 * 0.5001) = 29, read as "7:29". A fraction of 1 gives 24.0001 and reads "24:00".
    const int h = std::min(24, static_cast<int>(f));
    const int m = h == 24 ? 0 : static_cast<int>(59 * (f - h));
    return std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

void kplGui3dTavTimeLineProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    // The base comes first: the strip's item, used from here on, is taken from it.
    m_base.onAwake(behaviour);
    kplIGui3dItem* strip = m_base.item();
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!strip || !obj) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = strip->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorB());
        mesh->Update();
    }
    // The hooks can be set before the parts exist, because they fetch parts() at the time of the
    // call and skip empty entries.
    kplGui3dPanelParts::Follow(*strip, {.layout = [this] { update_presentation(); },
                                        .layer =
                                            [this](int layer) {
                                                for (kplIGui3dBaseController* part : parts())
                                                    if (part) kplGui3dPanelParts::MoveToLayer(part->item(), layer);
                                                // The pad is not in parts(), so an open one has to
                                                // be moved to the new layer separately.
                                                if (kplIGui3dTavNumericPadProController* pad = m_numericPad.get())
                                                    kplGui3dPanelParts::MoveToLayer(pad->item(), layer);
                                            },
                                        .transparency =
                                            [this](float t) {
                                                // The fade reaches the bar and the handles; an open
                                                // pad is left as it is.
                                                for (kplIGui3dBaseController* part : parts())
                                                    if (part && part->item()) part->item()->set_transparency(t);
                                            }});
    m_base.set_label("");
    const float d = m_base.zHeight();

    m_timeLineContainer =
        Part(*obj, "_timeLineContainer", skin ? skin->tavBackgroundColorA() : engine::Color::gray(), 15, kBarDepth);
    m_minResizer = Part(*obj, "_minResizer", engine::Color::white(), 9, kHandleDepth);
    m_maxResizer = Part(*obj, "_maxResizer", engine::Color::white(), 6, kHandleDepth);
    if (kplIGui3dItem* bar = ItemOf(m_timeLineContainer.get()))
        m_connections.push_back(
            bar->selectionCallbacks()->onDragCallback().Connect([this](const auto&) { onTimeLineContainerDrag(); }));
    // Either handle may be missing, in which case it gets no connections. Both handles open the
    // same pad on a click.
    for (kplIGui3dButtonProController* handle : {m_minResizer.get(), m_maxResizer.get()}) {
        kplIGui3dItem* item = ItemOf(handle);
        if (!item) continue;
        // after the item's own drag handler, which has moved the handle under the pointer
        m_connections.push_back(item->selectionCallbacks()->onDragCallback().Connect(
            [this, handle](const auto&) { on_handle_drag(handle); }));
        m_connections.push_back(
            handle->onClickedCallback().Connect([this](kplIGui3dButtonProController*) { open_numeric_pad(); }));
    }
    m_zHeight = d - 0.001f;
}

void kplGui3dTavTimeLineProController::onDestroy() {
    // the pad is an object of its own: it must not outlive the strip with handlers into it
    close_numeric_pad();
    // The drag and click handlers capture this, so they are dropped before the base is taken down.
    m_connections.clear();
    m_base.onDestroy();
}

void kplGui3dTavTimeLineProController::Update() {
    m_base.Update();
    update_presentation();
}

// Entries can be null when a button was not made, so callers check each one.
std::vector<kplIGui3dBaseController*> kplGui3dTavTimeLineProController::parts() const {
    return {m_timeLineContainer.get(), m_minResizer.get(), m_maxResizer.get()};
}

// The label written by update_text is the one place the text is kept; without a bar the result is
// empty.
std::string kplGui3dTavTimeLineProController::rangeText() const {
    kplIGui3dButtonProController* bar = m_timeLineContainer.get();
    return bar ? bar->label() : std::string();
}

// ---- layout

void kplGui3dTavTimeLineProController::update_presentation() {
    kplIGui3dItem* strip = m_base.item();
    if (!strip) return;
    const Vector3 size = strip->size();
    const float W = size.x, H = size.y, r = vnUtility::CalculateHeightRow(0);
    if (kplIGui3dTavNumericPadProController* pad = m_numericPad.get())
        if (kplIGui3dItem* item = pad->item()) {
            // Done on each layout, so an open pad keeps filling the app area when the screen
            // changes. The depth is written after the alignment, keeping the x and y that the
            // alignment gave.
            item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
            item->AlignToScreen(vnScreen::AlignmentMode());
            const Vector3 p = item->transform()->localPosition();
            item->transform()->set_localPosition({p.x, p.y, m_zHeigthNumericPad});
        }
    if (kplIGui3dMesh* mesh = strip->mesh()) {
        // The vertical texture size is the strip's height in rows: H 0.8 with a row of 0.4 gives
        // 2. A row height of 0 falls back to 1 and avoids the division.
        mesh->set_textureSize({1, r > 0 ? H / r : 1});
        mesh->Update();
    }
    if (kplIGui3dItem* bar = ItemOf(m_timeLineContainer.get())) {
        bar->set_size({W, H, size.z});
        bar->transform()->set_localPosition({0, 0, kBarDepth});
    }
    update_time_line();
    // A handle is a quarter of a row wide and as high as the strip. With a row of 0.4 and W = 4 it
    // is 0.1 wide, so the right one starts at 3.9 and ends flush with the strip.
    const Vector3 handle{0.25f * r, H, 0};
    if (kplIGui3dItem* min = ItemOf(m_minResizer.get())) {
        min->set_size(handle);
        min->transform()->set_localPosition({0, 0, kHandleDepth});
        m_minResizer->Update();
    }
    if (kplIGui3dItem* max = ItemOf(m_maxResizer.get())) {
        max->set_size(handle);
        max->transform()->set_localPosition({W - handle.x, 0, kHandleDepth});
        m_maxResizer->Update();
    }
    // the bar and its text follow the handles at once, not only at the next layout
    update_time_line();
}

void kplGui3dTavTimeLineProController::update_time_line() {
    kplIGui3dItem* strip = m_base.item();
    kplIGui3dItem* bar = ItemOf(m_timeLineContainer.get());
    kplIGui3dItem* min = ItemOf(m_minResizer.get());
    kplIGui3dItem* max = ItemOf(m_maxResizer.get());
    if (!strip || !bar || !min || !max) return;
    // The bar runs from the middle of the left handle to the middle of the right one. With handles
    // 0.1 wide at 1.0 and 3.0, it starts at 1.05 and is 2.0 wide.
    const float a = LocalX(min), b = LocalX(max);
    // crossed handles leave the bar without width, never a negative one
    const Vector3 barSize = bar->size();
    bar->set_size({std::max(0.0f, b - a), barSize.y, barSize.z});
    SetLocalX(bar, a + 0.5f * min->size().x);
    m_timeLineContainer->Update();
    update_text();
}

void kplGui3dTavTimeLineProController::update_text() {
    kplIGui3dItem* strip = m_base.item();
    kplIGui3dItem* min = ItemOf(m_minResizer.get());
    kplIGui3dItem* max = ItemOf(m_maxResizer.get());
    kplIGui3dButtonProController* bar = m_timeLineContainer.get();
    if (!strip || !min || !max || !bar) return;
    const float W = strip->size().x;
    auto fraction = [W](const kplIGui3dItem* handle) {
        // A handle's left edge can travel the strip's width less its own, so the right end gives
        // exactly 1: with W = 4 and a handle of 0.1, x = 3.9 reads 24:00 and x = 1.95 reads 12:00.
        // A strip with no travel reads 0.
        const float range = W - handle->size().x;
        return range > 0 ? static_cast<double>(LocalX(handle)) / range : 0.0;
    };
    bar->set_label("from: " + TimeText(fraction(min)) + " to: " + TimeText(fraction(max)));
    kplIGui3dMeshText* t = bar->text();
    if (!t) return;
    // the text stays between the white handles (over them it would not show): a range too narrow
    // for it in the bar's size takes a smaller one, down to two thirds of it
    if (m_labelFont <= 0) m_labelFont = t->fontSize();
    const float font = m_labelFont;
    // Each pass starts again from the remembered size. Starting from the current one would shrink
    // the text further every time and never let it grow back when the range widens.
    t->set_fontSize(font);
    t->Update(); // measured in the size it is drawn in
    const kplIGui3dItem* barItem = ItemOf(bar);
    // The bar ends at the handles' middles, so taking off one handle width, half at each side,
    // leaves the gap between them; a tenth of the strip's height is kept as margin.
    const float room = barItem ? barItem->size().x - min->size().x - 0.1f * strip->size().y : 0;
    const engine::Transform* tr = t->transform();
    const float scale = tr ? std::fabs(tr->lossyScale().x) : 1.0f;
    const float width = t->MeasureText(t->text()).x;
    // The measured width is compared with the room multiplied by the transform's scale. With no
    // room at all, as when the handles cross, the text keeps its full size.
    if (room <= 0 || width <= room * scale) return;
    // The size shrinks in proportion, with 1% to spare: font 3, scaled room 0.8 and width 1.0 give
    // 2.376. A scaled room of 0.5 would give 1.485, so the lower limit of 2 applies.
    t->set_fontSize(std::max(font * room * scale / width * 0.99f, font * 2.0f / 3.0f));
    t->Update();
}

void kplGui3dTavTimeLineProController::update_pos_with_step(kplIGui3dItem& handle) {
    kplIGui3dItem* strip = m_base.item();
    if (!strip) return;
    const float range = strip->size().x - handle.size().x;
    // Guards the division by range below, and the clamp, which needs its upper bound not to be
    // under the lower one.
    if (range <= 0) return;
    float x = std::clamp(LocalX(&handle), 0.0f, range);
    // Maps the handle's travel linearly onto m_min .. m_max. Both handles write m_value, so it
    // holds the value of the one moved last.
    float value = m_min + (m_max - m_min) * (x / range);
    m_value = value;
    if (m_step != 0) {
        value = static_cast<float>(kplMathUtility::RoundWithStep(value, m_step, 6));
        value = std::clamp(value, m_min, m_max);
        m_value = value;
        // The rounded value is turned back into a position, so the handle jumps to its step. With
        // limits 0 and 10, step 2 and range 5, x = 2.2 gives 4.4, rounded to 4, and the handle
        // goes to 2. With step 0 it stays at the clamped x.
        x = range * (value - m_min) / (m_max - m_min);
    }
    SetLocalX(&handle, x);
}

// ---- drags

void kplGui3dTavTimeLineProController::onTimeLineContainerDrag() {
    kplIGui3dItem* bar = ItemOf(m_timeLineContainer.get());
    kplIGui3dItem* min = ItemOf(m_minResizer.get());
    kplIGui3dItem* max = ItemOf(m_maxResizer.get());
    if (!bar || !min || !max) return;
    const float x = LocalX(bar);
    // The reverse of update_time_line: a bar at 1.05, 2.0 wide, puts handles of 0.1 at 1.0 and
    // 3.0. The bar's width is not touched, so the length of the span is kept while it moves.
    SetLocalX(min, x - 0.5f * min->size().x);
    SetLocalX(max, x + bar->size().x - 0.5f * max->size().x);
    update_text();
}

void kplGui3dTavTimeLineProController::on_handle_drag(kplIGui3dButtonProController* handle) {
    kplIGui3dItem* item = ItemOf(handle);
    if (!item) return;
    update_time_line();
    update_pos_with_step(*item);
}

// ---- numeric pad

void kplGui3dTavTimeLineProController::open_numeric_pad() {
    // One pad at a time: a click on either handle while one is open does nothing.
    if (m_numericPad) return;
    try {
        m_numericPad = vnFactory::CreateTavNumericPad("_numPad");
    } catch (const std::exception& e) {
        // A failed creation is logged and leaves the time line usable without a pad; the reference
        // stays empty, so a later click tries again.
        kpl::Console::WriteLine(std::string("time line: the numeric pad cannot open: ") + e.what());
        m_numericPad = nullptr;
        return;
    }
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    if (!pad || !pad->item()) {
        m_numericPad = nullptr;
        return;
    }
    pad->SetText(0);
    // The pad is made apart from the strip, so it has to be given the strip's layer here; later
    // changes reach it through the layer hook.
    if (kplIGui3dItem* strip = m_base.item()) pad->item()->set_layer(strip->layer());
    // Sizes and places the new pad, which works because m_numericPad is already set.
    update_presentation();
    pad->onCloseNumericPad().Set([this](kplIGui3dTavNumericPadProController*) { close_numeric_pad(); });
    pad->onSaveNumericPad().Set([this](kplIGui3dTavNumericPadProController* sender) {
        // the entry is read and not used: the range stays as the handles show it
        bool correct = false;
        if (sender) sender->GetValue(correct);
        close_numeric_pad();
    });
    pad->Update();
}

void kplGui3dTavTimeLineProController::close_numeric_pad() {
    kplIGui3dTavNumericPadProController* pad = m_numericPad.get();
    // The reference is emptied before the pad is taken down, so a repeated call finds nothing to
    // close and a layout no longer touches this pad.
    m_numericPad = nullptr;
    if (!pad) return;
    // The handlers capture this, so they are cleared before the pad's object is asked to go.
    pad->onCloseNumericPad().Clear();
    pad->onSaveNumericPad().Clear();
    // An object already asked to go, for instance by its own side, is not destroyed a second time.
    if (kplIGui3dItem* item = pad->item())
        if (engine::SceneObject* obj = item->gameObject(); obj && !obj->isDestroyRequested()) obj->Destroy();
}

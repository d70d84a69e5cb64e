/*
 * Runs what value rows share around a base row: their parts, the hidden and disabled looks, the
 * numeric pad, rounded value text, and the strip a tile opens. Awake hooks the row item's
 * callbacks, so a change of screen or size reruns the owner's layout, while a change of layer or
 * transparency is passed on to the registered parts. The strip widens the row item and moves it to
 * the overlay layer, and closing it reverses this with the same factor and the stored shift. Open
 * pads hold handlers that point back here, so each way of ending the row closes the pad first.
 */
#include "widgets/values/kplGui3dTavValueRow.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using kpl::Stage::Gui::System;

kplGui3dTavValueRow::kplGui3dTavValueRow(kplGui3dTavRowProController& baseItem) : m_baseItem(baseItem) {
    // Wired once here; OpenSliderStrip hands this event to the overlay camera each time a strip
    // opens.
    m_onSliderStripTapOutside += [this] { on_slider_strip_tap_outside(); };
}

// The pad's handlers capture this, so an open pad must not outlive the row.
kplGui3dTavValueRow::~kplGui3dTavValueRow() { CloseNumericPad(); }

kplIGui3dItem* kplGui3dTavValueRow::rowItem() const { return m_baseItem.item(); }

template <class F>
void kplGui3dTavValueRow::each_part_item(F&& f) const {
    // Each part's getter is called anew on every pass, so a part without a controller or an item
    // at that moment is skipped, and no stale pointer is kept.
    for (const Part& part : m_parts)
        if (kplIGui3dBaseController* p = part.get())
            if (kplIGui3dItem* item = p->item()) f(*item, part.takesTaps);
}

// ---- building and ending

void kplGui3dTavValueRow::Awake(engine::Component* behaviour, std::function<void()> layout,
                                std::function<void()> screenChanged) {
    m_behaviour = behaviour;
    m_layout = layout;
    // The row item is asked for only after the base row has awoken; without one, no callback is
    // hooked.
    m_baseItem.onAwake(behaviour);
    kplIGui3dItem* item = rowItem();
    if (!item) return;
    auto onLayout = [layout](kplIGui3dItem*, Vector3, Vector3) {
        if (layout) layout();
    };
    item->onScreenChangedCallback() += [layout, screenChanged](float, float) {
        // The owner's screen handler runs before the layout, so the layout works with whatever
        // that handler has updated.
        if (screenChanged) screenChanged();
        if (layout) layout();
    };
    // OpenStrip and CloseStrip set only the row item's layer; the parts follow through this
    // callback.
    item->onLayerChangedCallback() += [this](engine::SceneObject* obj, int) {
        if (obj) move_parts_to_layer(obj->layer());
    };
    item->onSizeChangedCallback() += onLayout;
    item->onTransparencyCallback() += [this](float t) { set_parts_transparency(PartTransparency(t)); };
}

void kplGui3dTavValueRow::AddPart(std::function<kplIGui3dBaseController*()> part, bool takesTaps) {
    m_parts.push_back({std::move(part), takesTaps});
}

void kplGui3dTavValueRow::Destroy() {
    // The overlay is taken down only if this row's slider strip is open, so a second call, or a
    // row without a strip, leaves the overlay camera alone.
    if (m_sliderStripOpen) System::ShowOverlayCamera(false, false);
    m_sliderStripOpen = false;
    CloseNumericPad();
    m_baseItem.onDestroy();
}

void kplGui3dTavValueRow::move_parts_to_layer(int layer) {
    each_part_item([layer](kplIGui3dItem& item, bool) { item.set_layer(layer); });
    // The pad is not among the parts, so it has to be moved separately.
    if (kplIGui3dTavNumericPadProController* pad = numericPad())
        if (kplIGui3dItem* item = pad->item()) item->set_layer(layer);
}

void kplGui3dTavValueRow::set_parts_transparency(float t) {
    // A fade of the row item must not bring hidden parts back into view.
    if (m_isHide) t = 1;
    each_part_item([t](kplIGui3dItem& item, bool) { item.set_transparency(t); });
}

// ---- hidden, disabled, timer mode

bool kplGui3dTavValueRow::set_IsHide(bool value) {
    // The result tells whether anything changed. The parts are not touched here; they take the new
    // state in ApplyHideDisable.
    if (value == m_isHide) return false;
    m_isHide = value;
    m_baseItem.set_IsHide(value);
    return true;
}

bool kplGui3dTavValueRow::set_IsDisable(bool value) {
    if (value == m_isDisable) return false;
    m_isDisable = value;
    m_baseItem.set_IsDisable(value);
    return true;
}

void kplGui3dTavValueRow::DisableAllInteraction(bool value) {
    // Stored before PartsTakeTaps is asked. A part added with takesTaps false stays
    // non-interactive whichever value is passed.
    m_disableAllInteraction = value;
    const bool takesTaps = PartsTakeTaps();
    each_part_item([takesTaps](kplIGui3dItem& item, bool part) { item.set_isInteractive(part && takesTaps); });
}

float kplGui3dTavValueRow::PartTransparency(float t) const {
    if (!m_isDisable) return t;
    kplIGui3dSkinPro* skin = System::skin();
    const float factor = skin ? skin->disableFactor() : 0.5f;
    // Scales the opacity, not the transparency: with factor 0.5, t = 0 gives 0.5, t = 0.4 gives
    // 0.7, and t = 1 stays 1, so a faded-out row does not reappear when disabled.
    return 1 - (1 - t) * factor;
}

void kplGui3dTavValueRow::ApplyHideDisable() {
    kplIGui3dItem* row = rowItem();
    const float t = m_isHide ? 1.f : PartTransparency(row ? row->transparency() : 0);
    const bool takesTaps = PartsTakeTaps();
    each_part_item([&](kplIGui3dItem& item, bool part) {
        if (kplIGui3dMesh* mesh = item.mesh()) mesh->set_isTrasparent(m_isHide);
        item.set_transparency(t);
        item.set_isInteractive(part && takesTaps);
    });
}

void kplGui3dTavValueRow::FinishLayout(bool touchParts) {
    if (touchParts) ApplyHideDisable();
    // Goes straight to the base row, because this class's own set_IsDisable returns early when the
    // value is unchanged.
    m_baseItem.set_IsDisable(m_isDisable);
    if (kplIGui3dItem* row = rowItem()) row->set_eVisualStyle(row->eVisualStyle());
    m_baseItem.Update();
}

// ---- numeric pad

bool kplGui3dTavValueRow::OpenNumericPad(double value,
                                         std::function<void(kplIGui3dTavNumericPadProController&)> onSave) {
    // A pad that is already open stays as it is: the new value and onSave are dropped, and the
    // call still reports true.
    if (numericPad()) return true;
    try {
        m_numericPad = vnFactory::CreateTavNumericPad(kNumericPadName);
    } catch (const kpl::kplException& e) {
        kpl::Console::WriteLine(e);
        m_numericPad = nullptr;
    }
    kplIGui3dTavNumericPadProController* pad = numericPad();
    if (!pad) {
        engine::Log::Warning("value row: no numeric pad could be made");
        return false;
    }
    pad->SetText(value);
    if (kplIGui3dItem* item = pad->item())
        if (kplIGui3dItem* row = rowItem()) item->set_layer(row->layer());
    pad->onCloseNumericPad().Set([this](kplIGui3dTavNumericPadProController*) { CloseNumericPad(); });
    pad->onSaveNumericPad().Set([this, onSave = std::move(onSave)](kplIGui3dTavNumericPadProController* sender) {
        // onSave runs before the close because it reads the entry from the pad, which
        // CloseNumericPad destroys.
        if (onSave && sender) onSave(*sender);
        CloseNumericPad();
    });
    return true;
}

void kplGui3dTavValueRow::PlaceNumericPad(float z) {
    kplIGui3dTavNumericPadProController* pad = numericPad();
    kplIGui3dItem* item = pad ? pad->item() : nullptr;
    if (!item) return;
    item->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
    // Aligning comes before the depth is set: x and y are kept from the alignment, and only z is
    // replaced.
    item->AlignToScreen(vnScreen::AlignmentMode());
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, z});
}

void kplGui3dTavValueRow::CloseNumericPad() {
    kplIGui3dTavNumericPadProController* pad = numericPad();
    // The member is emptied before the pad is torn down, so a repeated call finds no pad and
    // returns.
    m_numericPad = nullptr;
    if (!pad) return;
    pad->onCloseNumericPad().Clear();
    pad->onSaveNumericPad().Clear();
    if (kplIGui3dItem* item = pad->item()) engine::Destroy(item->gameObject());
}

// ---- numbers shown by value rows

double kplGui3dTavValueRow::RoundToDigits(double value, int digits) {
    // Digits outside 0 to 15 are clamped. In the default rounding mode ties go to the even
    // neighbour: 2.5 with 0 digits gives 2, and 0.125 with 2 digits gives 0.12.
    const double scale = std::pow(10.0, std::clamp(digits, 0, 15));
    const double r = std::nearbyint(value * scale) / scale;
    // Scaling can overflow, as 1e300 with 15 digits does; the value is then returned unrounded.
    return std::isfinite(r) ? r : value;
}

std::string kplGui3dTavValueRow::NumberText(double value, int digits, const std::string& suffix) {
    // The suffix is appended without a space: 21.456 with 1 digit and the suffix "%" reads 21.5%.
    return platform::FormatNumber(RoundToDigits(value, digits), "G15", platform::Culture::Invariant()) + suffix;
}

// ---- overlay strip

void kplGui3dTavValueRow::OpenStrip(float factor, OverlayLayerEvent onClose) {
    kplIGui3dItem* item = rowItem();
    if (!item) return;
    engine::Transform* tr = item->transform();
    const Vector3 p = tr->position();
    const Vector3 s = item->size();
    const Vector3 l = tr->lossyScale();
    // The item's position is its top-left corner, so the centre lies half the scaled size to the
    // right and below. The strip grows around that centre.
    const float cx = p.x + s.x / 2 * l.x;
    const float cy = p.y - s.y / 2 * l.y;
    item->set_eVisualStyle(EStyle::SummaryStyle);
    item->set_layer(System::overlayLayerID());
    // over the interface, out of the clip of the area the tile stood in
    kplGui3dPanelParts::Unclip(*item);
    const float w = factor * s.x;
    item->set_size({w, s.y, s.z});
    // a tile near the screen's edge opens its strip inward, so that all of it is seen
    const float left = cx - w / 2 * l.x, width = w * l.x;
    // Kept for CloseStrip. With scale 1, a tile of width 2 at x = 1 and factor 3 gets width 6 and
    // left = -1; if the view starts at 0, the shift is 1. A strip wider than the view is not
    // shifted and stays centred.
    m_stripShift = 0;
    if (const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera()) {
        const float minX = camera->worldViewMin().x, maxX = camera->worldViewMax().x;
        if (width <= maxX - minX) {
            if (left < minX)
                m_stripShift = minX - left;
            else if (left + width > maxX)
                m_stripShift = maxX - (left + width);
        }
    }
    tr->set_position({left + m_stripShift, cy + s.y / 2 * l.y, p.z - 0.1f});
    System::ShowOverlayCamera(true, true, std::move(onClose));
}

void kplGui3dTavValueRow::CloseStrip(float factor) {
    kplIGui3dItem* item = rowItem();
    if (!item) return;
    engine::Transform* tr = item->transform();
    const Vector3 p = tr->position();
    const Vector3 s = item->size();
    const Vector3 l = tr->lossyScale();
    // the tile's own centre, where the strip stood before it moved in from an edge
    const float cx = p.x + s.x / 2 * l.x - m_stripShift;
    const float cy = p.y - s.y / 2 * l.y;
    m_stripShift = 0;
    item->set_eVisualStyle(EStyle::IconStyle);
    item->set_layer(System::mainLayerID());
    kplGui3dPanelParts::Reclip(*item);
    System::ShowOverlayCamera(false, false);
    // Must be the factor the strip was opened with. Continuing the example, width 6 at x = 0 with
    // shift 1 gives centre 2, width 2 and x = 1 again. A factor of 0 or less leaves the width as
    // it is.
    const float w = factor > 0 ? s.x / factor : s.x;
    item->set_size({w, s.y, s.z});
    tr->set_position({cx - w / 2 * l.x, cy + s.y / 2 * l.y, p.z + 0.1f});
}

// ---- slider strip and pad

void kplGui3dTavValueRow::OpenSliderStrip(float factor, std::function<void()> onClosed) {
    m_sliderStripFactor = factor;
    m_onSliderStripClosed = std::move(onClosed);
    OpenStrip(factor, m_onSliderStripTapOutside);
    if (m_layout) m_layout();
    // Set last, so that the layouts run while opening do not take the strip for an open one and
    // close it.
    m_sliderStripOpen = true;
}

void kplGui3dTavValueRow::on_slider_strip_tap_outside() {
    kplIGui3dItem* row = rowItem();
    // CloseStrip puts the row back in icon style, so a further tap outside finds nothing to close.
    // In timer mode the tap is ignored.
    if (!row || m_isTimerMode || row->eVisualStyle() != EStyle::SummaryStyle) return;
    CloseSliderStrip();
    if (m_layout) m_layout();
}

void kplGui3dTavValueRow::CloseSliderStrip() {
    // Cleared before CloseStrip resizes the item, since the size callback runs the layout, which
    // would otherwise still see an open strip.
    m_sliderStripOpen = false;
    CloseStrip(m_sliderStripFactor);
    if (m_onSliderStripClosed) m_onSliderStripClosed();
}

bool kplGui3dTavValueRow::OpenSliderPad(double value, int digits,
                                        std::function<void(std::optional<double> typed)> onSave) {
    // Unlike OpenNumericPad, an already open pad gives false here, and no layout is run.
    if (numericPad()) return false;
    const bool opened = OpenNumericPad(RoundToDigits(value, digits),
                                       [onSave = std::move(onSave)](kplIGui3dTavNumericPadProController& pad) {
                                           bool correct = false;
                                           const double typed = pad.GetValue(correct);
                                           // An entry that is not a number reaches onSave as
                                           // nullopt, so the caller decides what to do with it;
                                           // the pad closes either way.
                                           if (onSave) onSave(correct ? std::optional<double>(typed) : std::nullopt);
                                       });
    if (!opened) return false;
    if (m_layout) m_layout();
    // The pad is looked up again, not kept from before, so one closed during the first layout is
    // not touched.
    if (kplIGui3dTavNumericPadProController* pad = numericPad()) pad->Update();
    if (m_layout) m_layout();
    return true;
}

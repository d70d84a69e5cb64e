/*
 * Turns presses, releases and box choices into one byte, _value, and draws the icon or the label
 * from it. Creation wires the item's down and up callbacks and builds the choice box, while clicks
 * arrive through the frame's kpl_OnClicked. User input writes through set_value, and server frames
 * set _value directly, so both feed the same comparison and the same drawing. refresh_gui works
 * out the look afresh from _value and the view mode.
 */
#include "floorplan/widgets/kplRuvoPulse.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/Transform.h"
#include "platform/LogText.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <cmath>

using ViewMode = kplERuvoConponentGuiViewMode;

kplRuvoPulse::kplRuvoPulse() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

void kplRuvoPulse::on_created() {
    kplIGui3dItem* item = _btn->item();
    if (kplIGui3dMesh* mesh = item->mesh())
        m_handlers.push_back(mesh->onGraphicStateSaved().Connect([this](kplIGui3dMesh*, int) {
            if (_btn) _btnBox.AddButtonLike(host_mesh(), host_text());
        }));
    if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) {
        m_handlers.push_back(callbacks->onDownCallback().Connect(
            [this](const kplSelectionManager::SelectionDataPtr&) { kpl_OnDown(); }));
        m_handlers.push_back(
            callbacks->onUpCallback().Connect([this](const kplSelectionManager::SelectionDataPtr&) { kpl_OnUp(); }));
    }
    _btnBox.Create(transform(), name(), _btn->item()->layer(),
                   [this](kplIGui3dButtonController* b, int id) { kpl_OnBox_Select(b, id); });
}

void kplRuvoPulse::on_first_frame() {
    _btnBox.FitAndClose();
    refresh_gui();
}

// Press and release share this test, so Modal, where the value comes from the box, never writes
// from a touch as well.
bool kplRuvoPulse::takes_press() const {
    if (_componentGui.readOnly()) return false;
    const ViewMode m = view_mode();
    return m == ViewMode::Classic || m == ViewMode::TextOnly || m == ViewMode::Hidden;
}

void kplRuvoPulse::kpl_OnDown() {
    try {
        // Pressed is 1, or 0 when reversed; kpl_OnUp writes the opposite, so a reversed pulse
        // gives 0 then 1 for one touch.
        if (takes_press()) set_value(_bReversed ? 0 : 1);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": " + e.what());
    }
}

void kplRuvoPulse::kpl_OnUp() {
    try {
        if (takes_press()) set_value(_bReversed ? 1 : 0);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": " + e.what());
    }
}

void kplRuvoPulse::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    // Stored before the redraw because state_index and refresh_gui read _value, and because the
    // next press is compared with it.
    _value = ValueAsByte(frame);
    _btnBox.Mark(_value);
    refresh_status();
}

void kplRuvoPulse::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    if (view_mode() == ViewMode::Modal) {
        // The box's callback holds a handle instead of this, so a tap beside the box after the
        // widget is gone does nothing.
        _btnBox.OpenCentred(name(), {}, [self = engine::Handle<kplRuvoPulse>(this)] {
            if (kplRuvoPulse* w = self.get()) w->kpl_OnLostFocus();
        });
        _btnBox.Mark(_value);
    }
    _btnBox.Blur();
}

void kplRuvoPulse::kpl_OnBox_Select(kplIGui3dButtonController*, int id) {
    try {
        // The id is cut to a byte, so it must stay within 0 to 255; 256 would be written as 0.
        set_value(static_cast<std::uint8_t>(id));
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": " + e.what());
    }
}

void kplRuvoPulse::kpl_OnLostFocus() {
    try {
        _btnBox.Close();
        refresh_gui();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(name()) + ": " + e.what());
    }
}

void kplRuvoPulse::refresh_gui() {
    // The previous mode's changes are undone first; the branches below then only apply what their
    // own mode needs.
    restore_look();
    icon_refresh(_value);
    kplIGui3dMesh* mesh = host_mesh();
    kplIGui3dMeshText* text = host_text();
    kplIGui3dMesh* circleMesh = circle() && circle()->item() ? circle()->item()->mesh() : nullptr;
    const ViewMode mode = view_mode();
    if (mode == ViewMode::TextOnly) {
        if (mesh) mesh->set_isTrasparent(true);
        if (circleMesh) circleMesh->set_isTrasparent(true);
        if (!text) return;
        // The text is laid out before it is measured, otherwise the size below would belong to the
        // former label.
        text->Update();
        // the label's drawn size in the item's own units (a map drawn smaller scales both)
        const engine::Vector3 drawn = text->textBounds().size();
        const engine::Vector3 scale = _btn->item()->transform()->lossyScale();
        // The drawn size already contains the map's scale, so it is divided out: a label drawn 2
        // wide at scale 0.5 needs an item size of 4. The absolute value keeps a mirrored scale
        // from giving a negative size, and a zero scale falls back to the drawn size instead of
        // dividing by zero.
        _btn->item()->set_size({scale.x != 0 ? drawn.x / std::fabs(scale.x) : drawn.x,
                                scale.y != 0 ? drawn.y / std::fabs(scale.y) : drawn.y, 0});
        if (const kplGui3dMeshGraphicState* state = mesh ? mesh->GetGraphicState(_value) : nullptr)
            text->set_color(state->color);
        // Transparency 1 makes the label invisible, 0 draws it fully.
        text->set_transparency(_componentGui.isHide() ? 1.0f : 0.0f);
        const bool interactive = _componentGui.isInteractive();
        _btn->item()->set_isInteractive(interactive);
        if (!interactive) apply_disabled(true);
        text->Update();
        return;
    }
    if (mode == ViewMode::Hidden) {
        if (mesh) mesh->set_isTrasparent(true);
        if (circleMesh) circleMesh->set_isTrasparent(true);
        return;
    }
    // An empty label is left alone, which spares a layout on each refresh.
    if (text && !text->text().empty()) {
        text->set_text("");
        text->Update();
    }
    visibility_refresh();
}

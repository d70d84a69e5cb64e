/*
 * Guards one byte parameter with a typed code, through a chain of callbacks. A click swaps the
 * icon for the code field and aims a tap at it; the end of editing compares the code, then either
 * starts a timed retry or restores the icon and toggles the value or opens the choice box. A tap
 * outside ends field and box through one shared handler. The steps share the icon's transparency,
 * the field's active state, the count of wrong codes and the named retry routine, so a change to
 * one step must keep these consistent for the others.
 */
#include "floorplan/widgets/kplRuvoLock.h"

#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "platform/Crypto.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <algorithm>
#include <cmath>

using ViewMode = kplERuvoConponentGuiViewMode;

namespace {

// The edit, focus and box handlers catch their exceptions and end here, so an error is logged
// under the widget's name and does not travel into the control that raised the event.
void Log(const std::string& widget, const std::exception& e) {
    kpl::Console::WriteLine("[floor-plan] " + widget + ": " + e.what());
}

// The selection manager's phase of a pointer that holds still.
constexpr int kStationary = 2;

} // namespace

kplRuvoLock::kplRuvoLock() : kplRuvoWidgetFrame(Steps{EHostInput::Clicks}) { bind_link(_ruvoController); }

// The delay is 2 to the power of wrongCodes - 1: 1, 2, 4, 8 and 16 s for one to five wrong codes,
// while the sixth gives 32 and is cut to 30. Above six the cap is returned at once, so the
// exponent stays small however long the row gets.
float kplRuvoLock::RetryDelay(int wrongCodes) {
    if (wrongCodes <= 0) return 0;
    if (wrongCodes > 6) return kMaxRetryDelay;
    return std::min(kMaxRetryDelay, std::ldexp(1.0f, wrongCodes - 1));
}

void kplRuvoLock::on_created() {
    // Each icon state saved from now on adds one choice button that takes its look from the host.
    // The handler must be connected before the states are saved, or the box lacks their buttons.
    if (kplIGui3dMesh* mesh = _btn->item()->mesh())
        m_handlers.push_back(mesh->onGraphicStateSaved().Connect([this](kplIGui3dMesh*, int) {
            if (_btn) _btnBox.AddButtonLike(host_mesh(), host_text());
        }));
    _btnBox.Create(transform(), name(), _btn->item()->layer(),
                   [this](kplIGui3dButtonController* b, int id) { kpl_OnBox_Select(b, id); });

    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dText();
    auto* field = dynamic_cast<kplIGui3dTextController*>(made.controller);
    // Leaving here keeps _textBox empty. The handlers test for that, so a click then does nothing
    // and the icon stays as it is.
    if (!field || !field->item() || !field->text()) return;
    _textBox = kplControllerRef<kplIGui3dTextController>(field, made.component);
    kplIGui3dItem* item = field->item();
    item->transform()->SetParent(&transform(), false);
    const kplIGui3dItem* box = _btnBox.item();
    item->transform()->set_position(box ? box->transform()->position() : transform().position());
    m_handlers.push_back(field->onEditBeginCallback().Connect([this](kplIGui3dTextController*) { kpl_OnEditBegin(); }));
    m_handlers.push_back(field->onEditEndCallback().Connect([this](kplIGui3dTextController*) { kpl_OnEditEnd(); }));
    m_handlers.push_back(
        field->onEditCancelCallback().Connect([this](kplIGui3dTextController*) { kpl_OnEditCancel(); }));
    item->gameObject()->set_name("_textPassword");
    item->set_layer(_btn->item()->layer());
    kplIGui3dMeshText* text = field->text();
    text->set_text("");
    text->set_textPlaceholder("Password ?");
    // the text colour, dimmed only so far that it still reads on the field's editing
    // colour (the skin's selection blue) and on its resting colour
    engine::Color placeholder = kplGui3dSystem::fontColor();
    placeholder.a *= kPlaceholderAlpha;
    text->set_colorPlaceholder(placeholder);
    text->set_editable(true);
    text->set_password(true);
    field->Update();
    // The field is fully set up and updated first and then switched off; a click switches it on
    // again.
    item->gameObject()->set_active(false);
}

void kplRuvoLock::on_first_frame() {
    // Fitting waits for the first frame so that it counts the buttons added by the states saved
    // since on_created.
    _btnBox.FitAndClose();
    refresh_gui();
}

void kplRuvoLock::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    _value = ValueAsByte(frame);
    refresh_status();
}

void kplRuvoLock::kpl_OnClicked(const kplSelectionManager::SelectionDataPtr&) {
    if (_componentGui.readOnly()) return;
    const ViewMode mode = view_mode();
    if (mode != ViewMode::Classic && mode != ViewMode::Modal && mode != ViewMode::Hidden) return;
    kplIGui3dTextController* field = _textBox.get();
    if (!field) return;
    // the icon's drawn bounds, read while it is still drawn
    const engine::Bounds icon =
        host_mesh() && !host_mesh()->isTrasparent() ? host_mesh()->bounds() : _btn->item()->bounds();
    if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_isTrasparent(true);
    kplIGui3dItem* item = field->item();
    item->gameObject()->set_active(true);
    item->set_isActive(true);
    item->set_layer(kplGui3dSystem::layerNoBlurID()); // in front of the dock and the tab strip
    // The size is set again at each opening, because FitMapWidth may have narrowed the field the
    // last time.
    item->set_size({1, kFieldHeight, 0});
    field->Update();
    // no wider than the map beside the dock, which would take the taps of what it covers
    kplRuvoPopUp::FitMapWidth(*item, *_btn->item(), [field] { field->Update(); });
    // The size is read after the fitting, as that may have changed it. The position is the field's
    // upper left corner: for an icon centre at (2, 1) and a field of 1 by 0.2 it becomes (1.5,
    // 1.1), which centres the field on the icon.
    const engine::Vector3 c = icon.center(), size = item->size();
    // in front of the icon it stands on: the taps on the field are the field's
    item->transform()->set_position({c.x - size.x / 2, c.y + size.y / 2, kplRuvoPopUp::Depth(*_btn->item())});
    kplRuvoPopUp::KeepOnMap(*item, *_btn->item());
    item->MoveInsideScreen();
    show_region_under_field();
    // while a retry delay runs the field takes no taps; its end starts the editing
    field->text()->set_editable(!retryPending());
    // This comes last because the tap is aimed at the field's centre, which is final only after
    // the moves above.
    if (!retryPending()) start_editing();
}

void kplRuvoLock::show_region_under_field() {
    kplIGui3dTextController* field = _textBox.get();
    if (!field) return;
    // The callback may outlive the lock, so it holds a handle and tests it rather than keeping a
    // bare this.
    kplGui3dSystem::ShowModalRegionUnder(*field->item(), true, true, [self = engine::Handle<kplRuvoLock>(this)] {
        if (kplRuvoLock* w = self.get()) w->kpl_OnLostFocus();
    });
}

// Turns the field's centre from world into screen coordinates and sends two statuses at that one
// point, which together make the tap; their order matters. Without a selection manager or a camera
// nothing is sent, and the open field waits for the user's own tap.
void kplRuvoLock::start_editing() {
    kplIGui3dTextController* field = _textBox.get();
    kplSelectionManager* selection = kplGui3dSystem::mainSelectionManager();
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    if (!field || !selection || !camera || !camera->camera()) return;
    const engine::Vector3 p = camera->camera()->WorldToScreenPoint(field->item()->bounds().center());
    selection->kplDispacthStatus(1, kStationary, {p.x, p.y});
    selection->kplDispacthStatus(0, kStationary, {p.x, p.y});
}

engine::Routine kplRuvoLock::co_retry(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // The field is looked up after the wait, not before it, since it may have gone in the
    // meantime.
    kplIGui3dTextController* field = _textBox.get();
    if (!field) co_return;
    field->text()->set_editable(true);
    // the user may have tapped outside meanwhile: then the next click opens it
    if (field->item()->gameObject()->activeInHierarchy() && field->item()->isActive()) start_editing();
}

void kplRuvoLock::kpl_OnEditBegin() {
    try {
        kplIGui3dTextController* field = _textBox.get();
        if (!field) return;
        engine::Transform* t = field->item()->transform();
        const engine::Vector3 p = t->position();
        t->set_position({p.x, p.y, 0});
        // the region follows the field, so that a tap on the field still reaches it
        // (editing again after a cancel or a wrong code) rather than the region in front
        show_region_under_field();
        // opaque, so that the icons under the field never show through the code
        if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin(); skin && field->item()->mesh()) {
            engine::Color c = skin->selectionColor();
            c.a = 1;
            field->item()->mesh()->set_color(c);
        }
        field->Update();
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoLock::kpl_OnEditCancel() {
    try {
        kplIGui3dTextController* field = _textBox.get();
        if (!field) return;
        field->text()->set_text("");
        field->Update();
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoLock::kpl_OnEditEnd() {
    try {
        kplIGui3dTextController* field = _textBox.get();
        if (!field) return;
        // Gives the field its resting colour back, undoing the selection colour set when editing
        // began.
        if (field->item()->mesh()) field->item()->mesh()->set_color(kplGui3dSystem::backgroundColor());
        std::string typed = field->text()->text();
        const bool match = platform::ConstantTimeEquals(typed, _password);
        std::fill(typed.begin(), typed.end(), '\0');
        // The field is emptied before the result is acted on, so neither outcome leaves the typed
        // code in it.
        field->text()->set_text("");
        field->Update();
        if (!match) {
            ++m_wrongCodes;
            field->text()->set_editable(false);
            // Stopping the earlier routine keeps a single wait running. The count is raised before
            // the delay is worked out, so the third wrong code in a row waits 4 s.
            StopRoutine(kRetry);
            StartRoutine(kRetry, co_retry(RetryDelay(m_wrongCodes)));
            return;
        }
        m_wrongCodes = 0;
        StopRoutine(kRetry);
        field->text()->set_editable(true);
        kplGui3dSystem::HideModalRegion();
        if (kplIGui3dMesh* mesh = host_mesh()) mesh->set_isTrasparent(false);
        field->item()->gameObject()->set_active(false);
        // The mode is read again here, so a change made while the field was open decides what the
        // right code does. In a mode other than these three the field just closes and the value
        // stays.
        const ViewMode mode = view_mode();
        if (mode == ViewMode::Classic || mode == ViewMode::Hidden) {
            set_value(_value == 0 ? 1 : 0);
        } else if (mode == ViewMode::Modal) {
            _btnBox.Mark(_value);
            _btnBox.OpenCentred(name(), {}, [self = engine::Handle<kplRuvoLock>(this)] {
                if (kplRuvoLock* w = self.get()) w->kpl_OnLostFocus();
            });
            _btnBox.Blur();
        }
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

// Serves the region under the field and the choice box alike, closing both whichever was open. It
// leaves the count of wrong codes and a running retry alone, so closing and reopening the field
// does not shorten the wait.
void kplRuvoLock::kpl_OnLostFocus() {
    try {
        if (kplIGui3dTextController* field = _textBox.get()) field->item()->gameObject()->set_active(false);
        _btnBox.Close();
        refresh_gui();
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

void kplRuvoLock::kpl_OnBox_Select(kplIGui3dButtonController*, int id) {
    try {
        // The clamp comes before the cast because a plain cast would wrap: an id of 300 becomes
        // 255 here and not 44, and -1 becomes 0.
        set_value(static_cast<std::uint8_t>(std::clamp(id, 0, 255)));
    } catch (const std::exception& e) {
        Log(name(), e);
    }
}

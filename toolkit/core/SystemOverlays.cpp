// The shared overlays of kpl::Stage::Gui::System.
#include "toolkit/core/System.h"

#include "core/Console.h"
#include "engine/Bounds.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "platform/Culture.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dCameraBlurProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace kpl::Stage::Gui {

namespace {

// The first code point of a UTF-8 text (the whole text when it is malformed short).
std::string FirstCharacter(const std::string& s) {
    // The lead byte alone gives the length of the sequence: 0x4D ('M') is below 0x80 and gives 1,
    // 0xE6 (the lead of "日") shifted right by 4 is 0xE and gives 3. A stray continuation byte or
    // an invalid lead counts as 1, and the min keeps a sequence cut off at the end of the string
    // within its bounds.
    if (s.empty()) return s;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t n = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
    return s.substr(0, std::min(n, s.size()));
}

} // namespace

std::array<std::string, 7> System::GetShortDays() { return GetShortDays(kplGui3dMeshText::locale()); }

// Seven one-character labels, Sunday first in the fixed tables. If something throws on the way,
// the error goes to the console and the days not yet filled stay empty strings, so a caller gets
// seven entries whatever happens.
std::array<std::string, 7> System::GetShortDays(std::string_view locale) {
    std::array<std::string, 7> days;
    try {
        // Chinese day names share their first character (星期…), so cutting them like the other
        // names would give seven equal labels; the character that differs is listed here instead.
        for (std::string_view zh : {"zh-HK", "zh-MO", "zh-CN", "zh-CHT", "zh-CHS", "zh-SG", "zh-TW"})
            if (locale == zh) return {"日", "一", "二", "三", "四", "五", "六"};
        if (locale == "he-IL") return {"א", "ב", "ג", "ד", "ה", "ו", "ש"};
        // An empty locale, or one for which Get returns null, ends up with the en-US names, so
        // culture is non-null in the loop below.
        const platform::Culture* culture = locale.empty() ? nullptr : platform::Culture::Get(locale);
        if (!culture) culture = &platform::Culture::GetOr("en-US");
        for (std::size_t i = 0; i < days.size(); ++i) days[i] = FirstCharacter(culture->dayNames[i]);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("ERROR -->: ") + e.what());
    }
    return days;
}

System::DropDownGeometry System::ComputeDropDownGeometry(const engine::Vector3& scale, const engine::Vector3& size,
                                                         const engine::Vector3& position, int countItems,
                                                         float maxTextLength, float iconWidth, float viewDeltaY) {
    return ComputeDropDownGeometry(scale, size, position, countItems, maxTextLength, iconWidth, viewDeltaY,
                                   DropDownText{});
}

// Works in world units, with position.y as the top edge of both the field and the list. Without
// text measurements, a field 0.1 high at y 0.2 with 5 items gives rows of 0.1, a list height of
// 0.5 and a top at 0.1. It moves nothing itself; ShowDropDown applies the result.
System::DropDownGeometry System::ComputeDropDownGeometry(const engine::Vector3& scale, const engine::Vector3& size,
                                                         const engine::Vector3& position, int countItems,
                                                         float maxTextLength, float iconWidth, float viewDeltaY,
                                                         const DropDownText& text) {
    DropDownGeometry g;
    const float fieldRow = scale.y * size.y;
    // Both values are divisors further down. When either is not positive the text is left out of
    // the sizing: fontSize stays 0, which ShowDropDown takes as a sign to use the field's own text
    // size, and the rows are as high as the field.
    const bool measured = text.measured > 0 && fieldRow > 0;
    g.fontSize = measured ? std::max(text.wanted, text.smallest) : 0.0f;
    const float line = measured ? text.lineHeight * g.fontSize / text.measured : 0.0f;
    // A row is at least as high as the field and leaves a fifth more than the text line. With a
    // field of 0.1, a line of 0.05 measured at size 0.04 and a font size of 0.08, the line becomes
    // 0.1 and the row 0.12.
    g.rowHeight = std::max(fieldRow, 1.2f * line);
    const float H = g.rowHeight * static_cast<float>(countItems);
    // Written as negated comparisons so that NaN is turned away together with zero and negative
    // heights. No items means H is 0, and the function returns before opens is set.
    if (!(H > 0) || !(fieldRow > 0)) return g;
    g.opens = true;
    // the list starts under the field, whatever height its rows take
    g.position = {position.x, position.y - fieldRow, fields().m_dropdownDepth};
    // The bottom of the view is taken as y = -1, so position.y + 1 is the room left below the
    // list's top. A longer list is cut to that height while the rows keep theirs.
    g.size = {scale.x * size.x, std::min(H, g.position.y + 1), 0};
    // the rows' icon square grows with the row
    const float icon = scale.x * iconWidth * g.rowHeight / fieldRow;
    constexpr float margin = 0.01f;
    float names = measured ? maxTextLength * g.fontSize / text.measured : scale.x * maxTextLength;
    const float across = text.viewWidth - icon - margin;
    if (measured && names > across && names > 0) {
        // Text too wide for the view shrinks in proportion, but not below the smallest size. Names
        // 2.0 wide with 1.5 available at size 0.08 go to 0.06 and fit exactly; with a smallest
        // size of 0.07 they stop there at 1.75, and the width is capped by the view below. The row
        // height keeps the value worked out for the larger text.
        const float smaller = std::max(g.fontSize * across / names, std::min(text.smallest, g.fontSize));
        names *= smaller / g.fontSize;
        g.fontSize = smaller;
    }
    const float w = std::min(names + icon + margin, text.viewWidth);
    // The list may grow wider than the field to hold its names, but it does not become narrower
    // than the field.
    if (w > g.size.x) g.size.x = w;
    // Too little room is left below, so the list is placed with its bottom edge on the field's top
    // edge. For a field at y -0.5 in a view 2 high, room is 1 + 0.5 = 1.5; a list of 0.5 fits and
    // its top goes to 0.0. The height is taken again from H, because the earlier cut was for the
    // room below.
    if (g.position.y < -0.3f) {
        const float room = 0.5f * viewDeltaY - position.y;
        g.size.y = std::min(H, room);
        g.position.y = position.y + g.size.y;
        g.upwards = true;
    }
    return g;
}

// ---- shared helpers of the overlays

namespace {

void LogMissing(const char* what) {
    kpl::Console::WriteLine(std::string("kpl.Stage.Gui.System: no ") + what + "; the start-up has not made it");
}

// Passes null through, so callers can test the item alone and cover both a missing widget and a
// widget without an item.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* widget) { return widget ? widget->item() : nullptr; }

// Registers the camera with the main selection manager unless it is registered
// already: a camera listed twice would stay registered after one Hide.
void Register(engine::Camera* camera) {
    kplSelectionManager* manager = System::mainCameraSelectionManager();
    if (!manager || !camera) return;
    const auto listed = manager->registeredViewports();
    if (std::find(listed.begin(), listed.end(), camera) == listed.end()) manager->kplRegisterViewport(camera);
}

void Unregister(engine::Camera* camera) {
    kplSelectionManager* manager = System::mainCameraSelectionManager();
    if (manager && camera) manager->kplUnRegisterViewport(camera);
}

void SetCameraActive(engine::Camera* camera, bool active) {
    if (camera) camera->sceneObject()->set_active(active);
}

// Changes the local depth and keeps x and y, so it can follow an alignment step without undoing
// it.
void SetZ(kplIGui3dItem& item, float z) {
    engine::Transform* t = item.transform();
    const engine::Vector3 p = t->localPosition();
    t->set_localPosition({p.x, p.y, z});
}

// The selection event region in front of its layer's widgets, shown, on `layerID`
// (unchanged when none), with `onClicked` as its only click handler.
void RaiseSelectionRegion(std::optional<int> layerID, std::function<void()> onClicked) {
    // One region serves the keyboard, the selection area and the overlay camera. Raising it for
    // one of them replaces the click handler of the one before, so two of these waits cannot run
    // side by side.
    kplIGui3dButtonProController* region = System::fields().m_selectionEventRegion.get();
    kplIGui3dItem* item = ItemOf(region);
    if (!item) {
        LogMissing("selection event region");
        return;
    }
    SetZ(*item, System::fields().m_selectionAreaDepth);
    item->set_isActive(true);
    if (layerID) item->set_layer(*layerID);
    region->onClickedCallback().Set([onClicked = std::move(onClicked)](kplIGui3dButtonProController*) { onClicked(); });
}

// The region hidden and back on the main layer.
void LowerRegion(const kplControllerRef<kplIGui3dButtonProController>& region, bool deactivate, bool mainLayer) {
    // The two flags are separate because some callers hide the region but leave it on its current
    // layer, which a later raise without a layer then keeps. The click handler is not removed
    // here; the next raise replaces it.
    kplIGui3dItem* item = ItemOf(region.get());
    if (!item) return;
    if (deactivate) item->set_isActive(false);
    if (mainLayer) item->set_layer(System::mainLayerID());
}

// The screen point of the latest tap: the main selection manager's hit point seen by
// the main camera.
std::optional<engine::Vector2> LatestTapOnScreen() {
    // Goes back from the world-space hit point to pixels because kplGetFirstObjectUnderScreen
    // takes a screen point. The result is empty when the selection manager or the main camera is
    // absent, and callers then treat the tap as hitting nothing.
    kplSelectionManager* manager = System::mainCameraSelectionManager();
    kplIGui3dOrthogonalCameraProController* main = System::mainCamera();
    engine::Camera* camera = main ? main->camera() : nullptr;
    if (!manager || !camera) return std::nullopt;
    const engine::Vector3 p = camera->WorldToScreenPoint(manager->kplHitInfo().point);
    return engine::Vector2(p.x, p.y);
}

System::TextFieldLookup& TextFieldOf() {
    // Empty until SetTextFieldLookup has been called. KeyboardClicked tests for that, and without
    // a lookup a tap beside the field just ends the edit.
    static System::TextFieldLookup lookup;
    return lookup;
}

// ---- keyboard

void KeyboardClicked();

// Subscribed by ShowKeyboard for one edit: it closes the keyboard and clears the callback, and the
// next ShowKeyboard subscribes again. The region is hidden but stays on the layer it was raised
// to.
void KeyboardEnded(kplIKeyboardManagerController* sender, kplKeyboardManagerControllerEKeybordAction,
                   kplIGui3dTextProController*) {
    kpl::Console::WriteLine("_keboardManager onKeyboardCallback");
    if (sender) {
        sender->CloseKeyboard(false);
        sender->onKeyboardCallback().Clear();
    }
    LowerRegion(System::fields().m_selectionEventRegion, true, false);
}

// Runs when the raised region is tapped while a field is being edited. It looks up what lies under
// the tap: an editable text field takes over the keyboard, anything else ends the edit.
void KeyboardClicked() {
    System::Fields& f = System::fields();
    // The region has to go down before the query below, since it lies in front of the widgets and
    // would itself be the first object under the tap.
    LowerRegion(f.m_selectionEventRegion, true, true);
    kplIKeyboardManagerController* keyboard = f.m_keboardManager.get();
    if (!keyboard) return;
    kplSelectionManager* manager = System::mainCameraSelectionManager();
    const std::optional<engine::Vector2> tap = LatestTapOnScreen();
    engine::RaycastHit hit;
    if (manager && tap && manager->kplGetFirstObjectUnderScreen(*tap, hit) && hit.sceneObject() && TextFieldOf()) {
        kplIGui3dTextProController* field = TextFieldOf()(*hit.sceneObject());
        if (field && field->editable()) {
            kplIGui3dItem* item = field->item();
            // The region goes up again on the new field's layer with this same function as its
            // handler, so the user can go from field to field, one tap at a time.
            RaiseSelectionRegion(item ? std::optional<int>(item->layer()) : std::nullopt, KeyboardClicked);
            keyboard->OpenKeyboard(field, true);
            field->ShowCursor(true);
            return;
        }
    }
    // The tap only ends the edit: it was the region's, so what lies under it (a button
    // beside the field, another row) is not pressed; the next tap reaches it.
    keyboard->CloseKeyboard(false);
}

// ---- drop-down list

void CloseDropDown() {
    // The common end of a list, reached by a tap on the region, by the choice of a row and from
    // HideDropDown. The list is deactivated and emptied before the caller's action runs, because
    // ShowDropDown refuses to open while the list item is active and the action may want to open
    // it again.
    System::Fields& f = System::fields();
    Unregister(f.m_dropdownCamera.get());
    LowerRegion(f.m_dropdownEventRegion, true, true);
    if (kplIGui3dListProController* list = f.m_dropdownList.get()) {
        if (kplIGui3dItem* item = list->item()) item->set_isActive(false);
        list->RemoveAllItems(true);
        // the field may go while the list is closed
        list->onSelectionChangedCallback().Clear();
    }
    SetCameraActive(f.m_dropdownCamera.get(), false);
    // a copy: the action may open the list again
    const std::function<void()> onClose = f.m_onCloseDropDownCallBack;
    if (onClose) onClose();
}

} // namespace

// ---- keyboard

void System::SetTextFieldLookup(TextFieldLookup lookup) { TextFieldOf() = std::move(lookup); }

// Starts an edit of the given field. A missing keyboard manager is logged, a null field is
// ignored. With closeOnClick the selection region is raised on the field's layer, and
// KeyboardClicked then decides what a tap outside the keyboard does.
void System::ShowKeyboard(kplIGui3dTextProController* text, bool closeOnClick) {
    kplIKeyboardManagerController* keyboard = fields().m_keboardManager.get();
    if (!keyboard) return LogMissing("keyboard manager");
    if (!text) return;
    const kplIGui3dMeshText* mesh = text->text();
    // A field without a mesh text counts as a plain one. The mode is set before the keyboard
    // opens, and the setter is called just when the value changes.
    const bool password = mesh && mesh->password();
    if (keyboard->secure() != password) keyboard->set_secure(password);
    // Subscribed before the keyboard opens, so that an end reported early is not missed. Set
    // replaces an earlier subscription, so repeated calls do not stack handlers.
    keyboard->onKeyboardCallback().Set(KeyboardEnded);
    keyboard->OpenKeyboard(text, false);
    if (closeOnClick) {
        kplIGui3dItem* item = text->item();
        RaiseSelectionRegion(item ? std::optional<int>(item->layer()) : std::nullopt, KeyboardClicked);
    }
}

void System::HideKeyboard() {
    // Hiding ends the edit, so the region that waits for a tap beside the field goes too.
    if (kplIKeyboardManagerController* keyboard = fields().m_keboardManager.get()) keyboard->CloseKeyboard(false);
    LowerRegion(fields().m_selectionEventRegion, true, true);
}

// The same clean-up as HideKeyboard, but the edit ends through CloseKeyboardWithoutDone. The
// region goes down even when there is no keyboard manager.
void System::HideKeyboardWithoutDone() {
    LowerRegion(fields().m_selectionEventRegion, true, true);
    if (kplIKeyboardManagerController* keyboard = fields().m_keboardManager.get())
        keyboard->CloseKeyboardWithoutDone(false);
}

// ---- selection area (diagnostics)

void System::ShowSelectionArea(kplIGui3dBaseController* item) {
    // The handler below keeps the plain item pointer, so the widget has to live for as long as the
    // region may call that handler.
    kplIGui3dItem* target = ItemOf(item);
    RaiseSelectionRegion(target ? std::optional<int>(target->layer()) : std::nullopt, [item] {
        kplSelectionManager* manager = mainCameraSelectionManager();
        const std::optional<engine::Vector2> tap = LatestTapOnScreen();
        engine::RaycastHit hit;
        if (manager && tap && manager->kplGetFirstObjectUnderScreen(*tap, hit) && hit.sceneObject()) {
            kplIGui3dItem* it = ItemOf(item);
            const engine::Bounds bounds = it ? it->bounds() : engine::Bounds();
            engine::Log::Info(hit.sceneObject()->name() + " " + tap->ToString() + " " + bounds.ToString());
            // The bounds are in world units: the tap is compared where the main camera
            // shows it (its screen point in pixels would never fall inside them).
            kplIGui3dOrthogonalCameraProController* main = mainCamera();
            engine::Camera* camera = main ? main->camera() : nullptr;
            const engine::Vector3 at =
                camera ? camera->ScreenToWorldPoint({tap->x, tap->y, 0}) : engine::Vector3(tap->x, tap->y, 0);
            // The tap's z is replaced by the z of the bounds' centre, which turns the box test
            // into a flat one: just x and y decide whether the widget was hit.
            if (it && bounds.Contains({at.x, at.y, bounds.center().z})) {
                engine::Log::Info("Clicked on key obj");
                return;
            }
        }
        HideSelectionArea();
    });
}

void System::HideSelectionArea() { engine::Log::Info("Clicked outside key obj"); }

// ---- message box and layers

void System::ShowMessageBox(const std::string& strMessage, kpl::EPriorityLevel eLevel) {
    // Fills, sizes and centres the shared box, then waits for a tap on the area around it. Without
    // a box the call logs and returns before the camera is touched, so no empty overlay is left
    // taking taps.
    Fields& f = fields();
    kplIGui3dMessageBoxProController* box = f.m_messageBox.get();
    kplIGui3dItem* item = ItemOf(box);
    if (!item) return LogMissing("message box");
    SetCameraActive(f.m_messageBoxCamera.get(), true);
    Register(f.m_messageBoxCamera.get());
    item->set_isActive(true);
    if (kplIGui3dSkinPro* s = skin()) {
        // Warning and Alert have their own skin colours; other levels take the normal background
        // colour. Without a skin the colour from the last call stays.
        box->set_selectionAreaColor(eLevel == kpl::EPriorityLevel::Level_Warning ? s->warningColor()
                                    : eLevel == kpl::EPriorityLevel::Level_Alert ? s->alertColor()
                                                                                 : s->backgroundColor());
    }
    box->set_message(strMessage);
    // The order matters: the box is fitted to the message just set, and centring needs that final
    // size. The depth is written last and leaves the centred x and y alone.
    box->FitToText();
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    box->Update();
    SetZ(*item, f.m_messageBoxDepth);
    // answered by a tap on the area around the box, once
    auto token = std::make_shared<kpl::DelegateToken>();
    *token = box->onSelectionAreaCallback() += [token](kplIGui3dMessageBoxProController* sender) {
        // The fields are read again at the time of the tap instead of capturing the box, because a
        // new Init may have put another one in its place.
        Fields& fs = fields();
        Unregister(fs.m_messageBoxCamera.get());
        SetCameraActive(fs.m_messageBoxCamera.get(), false);
        if (kplIGui3dMessageBoxProController* b = fs.m_messageBox.get()) {
            if (kplIGui3dItem* i = b->item()) i->set_isActive(false);
            b->onSelectionAreaCallback() -= *token;
        } else if (sender) {
            sender->onSelectionAreaCallback() -= *token;
        }
    };
}

// Shows a caller's own widget through the message box camera by moving it to that layer.
// HideLayerMessageBox does not move it back, so a widget that is to appear elsewhere again needs
// its layer set by the caller.
void System::ShowLayerMessageBox(kplIGui3dBaseController* item) {
    HideLayerMessageBox();
    SetCameraActive(fields().m_messageBoxCamera.get(), true);
    Register(fields().m_messageBoxCamera.get());
    if (kplIGui3dItem* i = ItemOf(item)) i->set_layer(messageBoxLayerID());
}

void System::HideLayerMessageBox() {
    // ShowMessageBox uses this same camera, so this call also takes a message box that is still
    // open out of view and out of reach of taps.
    Unregister(fields().m_messageBoxCamera.get());
    SetCameraActive(fields().m_messageBoxCamera.get(), false);
}

// The same scheme as ShowLayerMessageBox on the popup camera and layer. Hiding first puts the
// camera in a known state, whatever the last popup left behind.
void System::ShowLayerPopUp(kplIGui3dBaseController* item) {
    HideLayerPopUp();
    SetCameraActive(fields().m_popupCamera.get(), true);
    Register(fields().m_popupCamera.get());
    if (kplIGui3dItem* i = ItemOf(item)) i->set_layer(fields().m_popupLayerID);
}

void System::HideLayerPopUp() {
    Unregister(fields().m_popupCamera.get());
    SetCameraActive(fields().m_popupCamera.get(), false);
}

void System::ShowOverlayCamera(bool bShow, bool closeOnClick, OverlayLayerEvent onClickedCallback) {
    Fields& f = fields();
    SetCameraActive(f.m_overlayCamera.get(), bShow);
    if (closeOnClick) {
        // The region stays on its current layer. A tap hides it and stops the overlay camera from
        // taking taps, but leaves the camera active: the picture goes when ShowOverlayCamera is
        // called with bShow false, which the callback can do.
        RaiseSelectionRegion(std::nullopt, [onClickedCallback] {
            LowerRegion(fields().m_selectionEventRegion, true, false);
            Unregister(fields().m_overlayCamera.get());
            onClickedCallback();
        });
    }
    if (bShow) {
        Register(f.m_overlayCamera.get());
    } else {
        Unregister(f.m_overlayCamera.get());
        LowerRegion(f.m_selectionEventRegion, true, false);
    }
}

// ---- drop-down list

void System::ShowDropDown(kplIGui3dDropDownProController* dropdown, std::function<void()> onCloseDropDownCallBack) {
    // Opens the one shared list for a field. The names are measured, ComputeDropDownGeometry
    // places the list, the region behind it is set to catch taps beside it, and the rows are made
    // anew from the field's items. CloseDropDown undoes this.
    Fields& f = fields();
    kplIGui3dListProController* list = f.m_dropdownList.get();
    kplIGui3dItem* listItem = ItemOf(list);
    kplIGui3dButtonProController* region = f.m_dropdownEventRegion.get();
    kplIGui3dItem* regionItem = ItemOf(region);
    kplIGui3dItem* field = ItemOf(dropdown);
    if (!listItem || !regionItem) return LogMissing("drop-down list");
    if (!field) return;
    // An active list is already open for some field. The call is dropped together with its
    // callback, so the callback of the open list is not overwritten.
    if (listItem->isActive()) return;

    f.m_onCloseDropDownCallBack = std::move(onCloseDropDownCallBack);
    Register(f.m_dropdownCamera.get());

    const engine::Vector3 s = field->transform()->lossyScale();
    const engine::Vector3 p = field->transform()->position();
    const kplIGui3dItem* icon = ItemOf(dropdown->icon());
    kplIGui3dOrthogonalCameraProController* main = mainCamera();
    // The rows take the field's text size under the list's own scale, raised only where
    // that draws below the legible em, and a line of it. The field measured its names at
    // its size under its own scale; they are measured here, as the field draws them now
    // (it may have been scaled since it took them), and taken to the rows' size. A text
    // stands on the middle of its font's line, which its glyphs need not fill evenly (the
    // descenders reach further below it than the capitals above): the line the rows hold
    // is twice the farthest a name (or "Ag") reaches from that middle.
    const float listScale = std::fabs(listItem->transform()->lossyScale().y);
    DropDownText rowsText;
    float names = dropdown->maxTextLength();
    kplIGui3dMeshText* shown = dropdown->text();
    const engine::Transform* shownAt = shown ? shown->transform() : nullptr;
    const float textSize = dropdown->textSize();
    if (shownAt && textSize > 0 && shown->fontSize() > 0) {
        // Brings what is measured at the text's current size to the size the field was given. With
        // a given size of 0.05 and a current one of 0.04 the factor is 1.25, so a name measured
        // 0.4 wide counts as 0.5.
        const float toGiven = textSize / shown->fontSize();
        rowsText.measured = textSize * std::fabs(shownAt->lossyScale().y);
        rowsText.wanted = textSize * listScale;
        rowsText.smallest = dropdown->smallestTextSize();
        if (main) rowsText.viewWidth = main->worldViewDelta().x;
        const float middle = shownAt->position().y;
        float reach = 0;
        const auto measure = [&](const std::string& name) {
            const engine::Bounds b = shown->MeasureTextBounds(name);
            // With the middle at 0.10, a top at 0.13 and a bottom at 0.06, the reaches are 0.03
            // and 0.04. The larger counts, so the line becomes 0.08 before scaling and neither
            // side is cut.
            reach = std::max({reach, b.max().y - middle, middle - b.min().y});
            return b.size().x;
        };
        // Called for its effect on reach, the returned width is not used. It gives the line a
        // lower bound, so names without capitals or descenders do not make flatter rows.
        measure("Ag");
        names = 0;
        for (int i = 0; i < dropdown->countItems(); ++i)
            names = std::max(names, measure(dropdown->GetItem(i).name) * toGiven);
        rowsText.lineHeight = 2 * reach * toGiven;
    }
    const DropDownGeometry g =
        ComputeDropDownGeometry(s, field->size(), p, dropdown->countItems(), names, icon ? icon->size().x : 0.0f,
                                main ? main->worldViewDelta().y : 2.0f, rowsText);
    if (!g.opens) return;

    // The region keeps its x and y and lies 0.001 off the list's depth, so the two do not share a
    // plane. It goes on the field's layer, while the list stays on the layer of the drop-down
    // camera.
    const engine::Vector3 r = regionItem->transform()->position();
    regionItem->set_isActive(true);
    regionItem->set_layer(field->layer());
    regionItem->transform()->set_position({r.x, r.y, f.m_dropdownDepth + 0.001f});
    region->onClickedCallback().Set([](kplIGui3dButtonProController*) { CloseDropDown(); });

    SetCameraActive(f.m_dropdownCamera.get(), true);
    listItem->set_size(g.size);
    listItem->transform()->set_position(g.position);
    listItem->set_isActive(true);
    list->onSelectionChangedCallback().Set(
        [dropdown](kplIGui3dListProController* sender, kplIGui3dBaseController* selected, kplIGui3dBaseController*) {
            if (selected && sender) {
                const auto rows = sender->children();
                const auto at = std::find(rows.begin(), rows.end(), selected);
                if (at != rows.end()) {
                    // The row's place among the list's children is used as the item index, so rows
                    // have to be added in item order, one for each item, as the loop below does.
                    dropdown->set_selectedItem(static_cast<int>(at - rows.begin()));
                    dropdown->Update();
                }
            }
            // Choosing a row ends through the region's click handler, the same path as a tap
            // beside the list. The new item is already set by then, so the caller's close action
            // sees it.
            if (kplIGui3dButtonProController* rg = fields().m_dropdownEventRegion.get())
                rg->onClickedCallback()(nullptr);
        });

    using EStyle = kplGui3dDropDownProControllerEVisualItemsStyle;
    const EStyle style = dropdown->eVisualItemsStyle();
    const int count = dropdown->countItems();
    // The geometry gives a size in world units, while the rows are drawn under the list's scale:
    // 0.06 under a scale of 2 is set as 0.03. Without a computed size the field's own text size is
    // used.
    const float fontSize = g.fontSize > 0 && listScale > 0 ? g.fontSize / listScale : textSize;
    kplIGui3dSkinPro* sk = skin();
    if (style == EStyle::Auto) {
        float gray = 0;
        for (int i = 0; i < count; ++i) gray += dropdown->GetItem(i).color.grayscale();
        gray /= static_cast<float>(std::max(count, 1));
        if (kplIGui3dMesh* mesh = listItem->mesh()) {
            // The background is chosen against the average brightness of the items' colours.
            // Grayscales of 0.9 and 0.3 average 0.6, which gives black; an average below 0.5 gives
            // white.
            mesh->set_color(gray >= 0.5f ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1));
            mesh->set_transparency(0);
        }
    } else if (style == EStyle::Normal || style == EStyle::TavClassic) {
        listItem->set_transparency(0);
    }
    if (style == EStyle::Auto || style == EStyle::Normal || style == EStyle::TavClassic) {
        for (int i = 0; i < count; ++i) {
            kplIGui3dDropDownItemProController* row = CreateDropDownItem();
            kplIGui3dItem* rowItem = ItemOf(row);
            if (!rowItem) break;
            const kplGui3dDropDownProControllerItem entry = dropdown->GetItem(i);
            kplIGui3dMeshText* text = row->text();
            if (text) {
                text->set_fontSize(fontSize);
                text->set_text(entry.name);
                text->set_color(entry.color);
            }
            rowItem->set_size({g.size.x, g.rowHeight, 0});
            kplIGui3dItem* iconItem = ItemOf(row->icon());
            if (kplIGui3dMesh* iconMesh = iconItem ? iconItem->mesh() : nullptr) {
                iconMesh->set_color(entry.color);
                iconMesh->set_texture(entry.texture);
                // One four-part value holds both settings: x and y are the texture size, z and w
                // the offset.
                iconMesh->set_textureSize({entry.textureTransform.x, entry.textureTransform.y});
                iconMesh->set_textureOffset({entry.textureTransform.z, entry.textureTransform.w});
            }
            kplIGui3dMesh* mesh = rowItem->mesh();
            switch (style) {
            case EStyle::Auto:
                row->set_line(false);
                if (mesh) {
                    mesh->set_texture(nullptr);
                    mesh->set_color(mesh->color() * 0.01f);
                }
                if (text) text->set_overflow(false);
                break;
            case EStyle::Normal:
                rowItem->set_transparency(field->transparency());
                row->set_line(false);
                if (mesh) {
                    mesh->set_texture(nullptr);
                    mesh->set_color(mesh->color() * 0.3f);
                }
                if (text) text->set_overflow(false);
                break;
            case EStyle::TavClassic:
                rowItem->set_transparency(field->transparency());
                // Rows alternate between two skin colours, starting with B for row 0.
                if (mesh && sk) mesh->set_color(i % 2 == 0 ? sk->tavBackgroundColorB() : sk->tavBackgroundColorA());
                break;
            }
            row->Update();
            list->AddItem(row, kpl::Value{}, false);
        }
    }
    // Done once the rows are in, since the alignment concerns the content. The move into the
    // screen follows for the same reason of order, and the final Update comes after both.
    if (g.upwards) list->AlignContent(true);
    listItem->MoveInsideScreen();
    list->Update();
}

void System::HideDropDown() {
    // The caller's close action still runs here, inside CloseDropDown; the stored action is
    // dropped afterwards.
    CloseDropDown();
    fields().m_onCloseDropDownCallBack = nullptr;
}

// ---- blurred background

bool System::GetBluredTextureSetting(kplIGui3dBaseController* item, int& newLayer,
                                     std::shared_ptr<engine::RenderTexture>& texture, engine::Vector2& textureOffset,
                                     engine::Vector2& textureSize) {
    // The outputs get defined values before the blur camera is looked up. On false the caller has
    // the no-blur layer, a null texture and zero vectors; on true the layer is the same and the
    // rest comes from the camera.
    newLayer = mainGuiNoBlurLayerID();
    texture = nullptr;
    textureOffset = textureSize = engine::Vector2(0, 0);
    kplIGui3dCameraBlurProController* blur = fxCamera();
    if (!blur) return false;
    blur->ComputeTextureBounds(ItemOf(item), textureOffset, textureSize);
    texture = blur->texture();
    return true;
}

} // namespace kpl::Stage::Gui

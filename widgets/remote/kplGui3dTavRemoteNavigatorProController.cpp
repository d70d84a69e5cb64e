/*
 * Builds a joystick widget from a base item, a text, a draggable knob, an axis picture and ten
 * buttons, and turns presses and drags into commands raised on three events. onAwake has to run
 * first, since it creates the parts and subscribes the handlers; the other methods test for absent
 * parts. update_presentation computes m_maxX and m_maxY, which onMove then uses both as the dead
 * zone and as the limit of the knob's travel. A press arms m_first and m_sendCommand, onMove uses
 * them to choose the drag axis and to start one repeating command, and a release stops that
 * command and starts the glide back to the centre. The four direction flags written by setAxis
 * steer both the drag lock and the axis picture.
 */
#include "widgets/remote/kplGui3dTavRemoteNavigatorProController.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <algorithm>
#include <cmath>
#include <string>

using kpl::Stage::Gui::System;

namespace {

// The axis picture's grey.
const engine::Color32 kAxisGrey{186, 186, 186, 255};
// How far the knob moves before its axis lock stops following the drag.
constexpr float kLockDistance = 0.04f;

// Maps a command to its slot in m_functionButton and relies on function0 to preset5 being
// consecutive: function0 gives 0 and preset5 gives 9. Directions, click and unknow give -1, which
// callers must test before indexing.
int IndexOf(ENavigatorCommand command) {
    const int c = static_cast<int>(command);
    return c >= static_cast<int>(ENavigatorCommand::function0) && c <= static_cast<int>(ENavigatorCommand::preset5)
               ? c - static_cast<int>(ENavigatorCommand::function0)
               : -1;
}

engine::Color ToColor(engine::Color32 c) { return engine::Color(c); }

// Hides the item's own mesh but leaves the button's icon alone, because the icon is set separately
// through set_image. A null item or a missing mesh is ignored.
void ClearBackground(kplIGui3dItem* item) {
    if (kplIGui3dMesh* mesh = item ? item->mesh() : nullptr) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
        mesh->Update();
    }
}

} // namespace

// The constructor and destructor are defined here because the header only forward-declares
// kplGui3dItem and kplGui3dMeshText, and unique_ptr needs the complete types to delete them.
kplGui3dTavRemoteNavigatorProController::kplGui3dTavRemoteNavigatorProController() = default;
kplGui3dTavRemoteNavigatorProController::~kplGui3dTavRemoteNavigatorProController() = default;

// Callers test the result for null before they start or stop a routine on it.
engine::Component* kplGui3dTavRemoteNavigatorProController::behaviour() const { return m_behaviour.get(); }

// Creates the parts and wires their handlers. Without a component or its scene object it returns
// before anything is built, so item() and text() stay null. The handlers capture a bare `this`, so
// the controller has to outlive the items that call them.
void kplGui3dTavRemoteNavigatorProController::onAwake(engine::Component* behaviour, float returnTime) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_behaviour = engine::Handle<engine::Component>(behaviour);
    m_returnTime = returnTime;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    // the base item
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.label = &m_textItem,
                                                 .layout = [this] { update_presentation(); },
                                                 .layer =
                                                     [this](int layer) {
                                                         // The base item is created before the knob, the axis
                                                         // and the buttons, so these hooks must accept parts
                                                         // that do not exist yet.
                                                         if (m_joystick)
                                                             kplGui3dPanelParts::MoveToLayer(m_joystick->item(), layer);
                                                         if (m_axis)
                                                             kplGui3dPanelParts::MoveToLayer(m_axis->item(), layer);
                                                         for (auto& b : m_functionButton)
                                                             if (b) kplGui3dPanelParts::MoveToLayer(b->item(), layer);
                                                     },
                                                 .transparency =
                                                     [this](float t) {
                                                         if (m_joystick && m_joystick->item())
                                                             m_joystick->item()->set_transparency(t);
                                                         if (m_axis && m_axis->item())
                                                             m_axis->item()->set_transparency(t);
                                                         for (auto& b : m_functionButton)
                                                             if (b && b->item()) b->item()->set_transparency(t);
                                                     }});
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (skin) mesh->set_color(skin->tavBackgroundColorC());
        mesh->set_texture(nullptr);
        mesh->Update();
    }
    // the text
    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);
    // Depths are stacked from this z: the axis at z0 - 0.001, the knob at z0 - 0.002 and, after
    // layout, the buttons at z0 - 0.003. Parts sharing one depth would have no defined drawing
    // order. update_presentation applies the same offsets to the base item's z.
    const float z0 = obj->transform().localPosition().z;

    // the knob
    m_joystick = System::CreateImageRef();
    if (kplIGui3dImageProController* knob = m_joystick.get(); knob && knob->item()) {
        kplIGui3dItem* item = knob->item();
        knob->set_letterBox(true);
        item->transform()->SetParent(m_baseItem->transform(), false);
        item->transform()->set_localPosition({0, 0, z0 - 0.002f});
        item->set_layer(m_baseItem->layer());
        item->set_name("_remoteControllerButton");
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::white());
        }
        // On a press, onDown is subscribed ahead of onDownJoystick, so the drag state is reset
        // before listeners hear of the click. On a release, onUpJoystick is subscribed ahead of
        // onUp, so the command is raised before the return starts.
        kplSelectionCallbacks& cb = *item->selectionCallbacks();
        cb.onDownCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { onDown(); };
        cb.onClickedCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { onClicked(); };
        cb.onUpCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { onUpJoystick(); };
        cb.onDownCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { onDownJoystick(); };
        cb.onUpCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { onUp(); };
        item->set_isDraggable(true);
        cb.onDragCallback() += [this](const kplSelectionManager::SelectionDataPtr&) { onMove(); };
        if (kplIGui3dMesh* mesh = item->mesh()) {
            // The knob's item is laid out over the whole widget, so its mesh has to be clear or it
            // would cover the base and the axis picture; what remains visible is the image.
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        if (skin) knob->set_image(skin->tavNavigatorTexture());
        knob->set_imageScale({0.4f, 0.4f, 0});
        if (kplIGui3dMeshText* t = knob->text()) {
            t->set_text("");
            t->Update();
        }
    }

    // the axis
    m_axis = System::CreateButtonRef();
    if (kplIGui3dButtonProController* axis = m_axis.get(); axis && axis->item()) {
        kplIGui3dItem* item = axis->item();
        item->set_name("_axis");
        item->transform()->SetParent(&obj->transform(), false);
        item->transform()->set_localPosition({0, 0, z0 - 0.001f});
        item->set_layer(m_baseItem->layer());
        // The axis is a picture only; pressing and dragging belong to the knob.
        item->set_isInteractive(false);
        axis->set_label("");
        // Assigning an empty event drops the handlers the button came with, so IgnoreGfxState is
        // the only one left and the colours set by redraw_axis are not replaced by button states.
        axis->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
        axis->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = item->mesh()) {
            if (skin) mesh->set_texture(skin->tavAxisTexture());
            mesh->set_color(ToColor(kAxisGrey));
            mesh->set_scale({0.9f, 0.9f, 0});
            mesh->Update();
        }
    }

    // the function and preset buttons
    for (int i = 0; i < 10; ++i) {
        m_functionButton[static_cast<std::size_t>(i)] = vnFactory::CreateImageRef();
        kplIGui3dTavImageProController* b = m_functionButton[static_cast<std::size_t>(i)].get();
        // A slot whose button could not be created is skipped, which is why later code tests each
        // slot again.
        if (!b || !b->item()) continue;
        kplIGui3dItem* item = b->item();
        item->transform()->SetParent(&obj->transform(), false);
        item->set_layer(m_baseItem->layer());
        if (kplIGui3dMeshText* t = b->text()) {
            t->set_text("");
            t->Update();
        }
        item->set_name("_functionButton" + std::to_string(i));
        if (skin) b->set_image(skin->itemBackgroundTexture());
        // A fresh button is invisible: its image colour is clear and its mesh is cleared below.
        // setFunctionButton gives it an icon and a colour.
        b->set_imageColor(engine::Color::clear());
        ClearBackground(item);
        b->set_imageScale({0.5f, 0.5f, 0});
        b->set_letterBox(false);
    }
    // the buttons' commands: every down handler, then every up handler, then every click
    auto each = [this](auto subscribe) {
        // Slot i is bound to command 4 + i, the inverse of IndexOf: slot 0 raises command 4 and
        // slot 9 raises command 13. Reordering the enumeration would break both mappings.
        for (int i = 0; i < 10; ++i)
            if (kplIGui3dTavImageProController* b = m_functionButton[static_cast<std::size_t>(i)].get(); b && b->item())
                subscribe(*b->item()->selectionCallbacks(), static_cast<ENavigatorCommand>(4 + i));
    };
    each([this](kplSelectionCallbacks& cb, ENavigatorCommand c) {
        cb.onDownCallback() +=
            [this, c](const kplSelectionManager::SelectionDataPtr&) { raise(m_onCommandDownCallback, c); };
    });
    each([this](kplSelectionCallbacks& cb, ENavigatorCommand c) {
        cb.onUpCallback() +=
            [this, c](const kplSelectionManager::SelectionDataPtr&) { raise(m_onCommandUpCallback, c); };
    });
    each([this](kplSelectionCallbacks& cb, ENavigatorCommand c) {
        cb.onClickedCallback() +=
            [this, c](const kplSelectionManager::SelectionDataPtr&) { raise(m_onCommandCallback, c); };
    });
    m_zHeight = -0.001f;
}

// Ends the text before the base item it belongs to. The null tests cover an onAwake that returned
// early; the objects themselves are freed with the controller.
void kplGui3dTavRemoteNavigatorProController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dTavRemoteNavigatorProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavRemoteNavigatorProController::text() const { return m_textItem.get(); }

// Gives null for an index outside 0 to 9 and also for a slot whose button was not created.
kplIGui3dTavImageProController* kplGui3dTavRemoteNavigatorProController::functionButton(int index) const {
    if (index < 0 || index >= 10) return nullptr;
    return m_functionButton[static_cast<std::size_t>(index)].get();
}

// Centres the knob in the base item with the formula update_presentation uses; y is negative
// because positions run down from the top edge. An item of 2 x 1 with a knob of 1 x 0.5 gives
// (0.5, -0.25). After layout both have the same size, so the result is (0, 0), and onMove depends
// on that by measuring its limits from zero. Without a base item or a knob the result is the zero
// vector.
engine::Vector3 kplGui3dTavRemoteNavigatorProController::rest_position() const {
    kplIGui3dItem* knob = m_joystick ? m_joystick->item() : nullptr;
    if (!m_baseItem || !knob) return {};
    const engine::Vector3 size = m_baseItem->size();
    const engine::Vector3 k = knob->size();
    return {(size.x - k.x) * 0.5f, -(size.y - k.y) * 0.5f, knob->transform()->localPosition().z};
}

// Recomputes sizes, positions and the travel limits from the base item's current size. It can be
// called repeatedly, does nothing before the base item exists, and puts the knob back at its rest
// position.
void kplGui3dTavRemoteNavigatorProController::update_presentation() {
    if (!m_baseItem) return;
    const engine::Vector3 size = m_baseItem->size();
    const float w = size.x, h = size.y;
    const float m = std::min(w, h);
    const float z0 = m_baseItem->transform()->localPosition().z;
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    // The joystick (axis, knob and the knob's travel) is sized from the smaller side, but
    // no larger than the room between the rows of buttons along the top and bottom edges
    // leaves it: in a wide navigator the middle presets were drawn over the axis's frame.
    const float b = m / 5;
    // The factor 9/8 cancels the 8/9 that the axis picture takes of this value, so the picture
    // exactly fills the gap between the rows. For 4 x 1: b = 0.2, the gap is 0.6, joystick = 0.675
    // and the axis is 0.6 wide. For 1 x 2 the gap allows 1.8, so the smaller side, 1, wins.
    const float joystick = std::min(m, (h - 2 * b) * 9 / 8);
    float knobZ = z0 - 0.002f;
    if (kplIGui3dImageProController* knob = m_joystick.get(); knob && knob->item()) {
        kplIGui3dItem* item = knob->item();
        item->set_size(size);
        item->transform()->set_localPosition({(w - item->size().x) * 0.5f, -(h - item->size().y) * 0.5f, knobZ});
        // The image scale shrinks in the same ratio as the joystick: 0.4 when joystick equals m,
        // 0.27 for the 4 x 1 case. The test avoids a division by zero while the item has no size.
        const float scale = m > 0 ? 0.4f * joystick / m : 0.4f;
        knob->set_imageScale({scale, scale, 0});
        knob->Update();
    }
    // One ninth each way is the travel, and the axis picture below is eight of these wide. With
    // joystick = 0.675 the limit is 0.075 and the picture 0.6.
    m_maxX = m_maxY = joystick / 9;
    if (kplIGui3dButtonProController* axis = m_axis.get(); axis && axis->item()) {
        kplIGui3dItem* item = axis->item();
        item->set_size({8 * m_maxX, 8 * m_maxY, 0});
        item->transform()->set_localPosition({(w - item->size().x) * 0.5f, -(h - item->size().y) * 0.5f, z0 - 0.001f});
        axis->Update();
    }
    // Offset that centres a button in the left half. With w = 4 and b = 0.2 it is 0.9, so the
    // button spans 0.9 to 1.1 around 1; adding w / 2 centres another around 3.
    const float left = (w * 0.5f - b) * 0.5f;
    const float bottom = -(h - b);
    // The order must match the slots: 0 to 3 are top left, top right, bottom left and bottom
    // right, 4 to 6 run along the top edge and 7 to 9 along the bottom edge.
    const std::array<engine::Vector2, 10> places{{{0, 0},
                                                  {w - b, 0},
                                                  {0, bottom},
                                                  {w - b, bottom},
                                                  {left, 0},
                                                  {(w - b) * 0.5f, 0},
                                                  {left + w * 0.5f, 0},
                                                  {left, bottom},
                                                  {(w - b) * 0.5f, bottom},
                                                  {left + w * 0.5f, bottom}}};
    for (std::size_t i = 0; i < 10; ++i) {
        kplIGui3dTavImageProController* button = m_functionButton[i].get();
        if (!button || !button->item()) continue;
        button->item()->set_size({b, b, 0});
        // The knob's item spans the whole widget, so the buttons need a depth of their own, one
        // step beyond the knob's.
        button->item()->transform()->set_localPosition({places[i].x, places[i].y, knobZ - 0.001f});
        button->Update();
    }
}

// Raises one of the command events and then records the command. With no listener nothing is
// recorded. Since the record is written after the call, a listener that reads lastCommand() still
// sees the previous command, and a value it sets there is overwritten.
void kplGui3dTavRemoteNavigatorProController::raise(kplGui3dTavRemoteNavigatorCommandEvent& event,
                                                    ENavigatorCommand command) {
    if (event.Empty()) return;
    event(this, command);
    m_lastCommand = command;
}

// Prepares a new drag: m_first lets onMove choose the axis again, and m_sendCommand lets the first
// step out of the dead zone start a command.
void kplGui3dTavRemoteNavigatorProController::onDown() {
    m_first = true;
    if (m_joystick && m_joystick->item()) m_joystick->item()->set_isDraggable(true);
    m_sendCommand = true;
}

void kplGui3dTavRemoteNavigatorProController::onDownJoystick() {
    raise(m_onCommandDownCallback, ENavigatorCommand::click);
}

void kplGui3dTavRemoteNavigatorProController::onUpJoystick() { raise(m_onCommandUpCallback, ENavigatorCommand::click); }

// Frees all the drag axes, so the lock of this drag does not carry over to the next, then stops
// the repeating command before the knob glides back. If the component is gone, neither routine
// call is made.
void kplGui3dTavRemoteNavigatorProController::onUp() {
    if (m_joystick && m_joystick->item()) m_joystick->item()->SetDragAxes(true, true, true);
    if (engine::Component* c = behaviour()) {
        c->StopRoutine(kSendCommandRoutine);
        c->StartRoutine(kInitPoseRoutine, co_InitPose());
    }
}

// Uses the same event as the repeated directions, so listeners have to tell a click from a
// direction by the command argument.
void kplGui3dTavRemoteNavigatorProController::onClicked() { raise(m_onCommandCallback, ENavigatorCommand::click); }

// Sorts a movement into four 90 degree sectors, with positive y as up. (0, 1) is 90 degrees and
// gives up; (1, -0.1) is about -5.7, becomes 354.3 and gives right. A zero vector has angle 0 and
// gives right too.
EGesture kplGui3dTavRemoteNavigatorProController::Angle(engine::Vector3 v) {
    float a = std::atan2(v.y, v.x) * 57.29578f;
    // atan2 yields -180 to 180 degrees; this moves the negative half to the range the tests below
    // expect. A tiny negative angle can round to exactly 360, which the upper bound of 365 still
    // accepts as right.
    if (a < 0) a += 360;
    if (a > 45 && a <= 135) return EGesture::up;
    if (a > 135 && a <= 225) return EGesture::left;
    if (a > 225 && a <= 315) return EGesture::down;
    if ((a > 315 && a < 365) || (a >= 0 && a <= 45)) return EGesture::right;
    // Reached when the angle is not a number, because every comparison above is then false.
    engine::Log::Info("remote navigator: drag angle " + std::to_string(a));
    return EGesture::unknow;
}

// Runs on each drag event of the knob: it settles the axis lock, starts or stops the repeating
// command, and pulls the knob back to its limits.
void kplGui3dTavRemoteNavigatorProController::onMove() {
    kplIGui3dItem* knob = m_joystick ? m_joystick->item() : nullptr;
    if (!knob) return;
    // One enabled direction is enough to keep its axis free: with up disabled and down enabled,
    // vertical is still true.
    const bool vertical = m_upAxis || m_downAxis;
    const bool horizontal = m_leftAxis || m_rightAxis;
    // With all four directions disabled the knob cannot move in x or y, and clearing m_first skips
    // the choice of an axis.
    if (!vertical && !horizontal) {
        m_first = false;
        knob->SetDragAxes(false, false, true);
    }
    engine::Transform* t = knob->transform();
    // While m_first holds, each drag event chooses the lock again from the latest pointer
    // movement. The choice in force when the knob passes kLockDistance stays until the release.
    if (m_first) {
        const engine::Vector2 d = kplHIDManager::deltaPosition().normalized();
        switch (Angle({d.x, d.y, 0})) {
        case EGesture::up:
        case EGesture::down: knob->SetDragAxes(false, true, true); break;
        case EGesture::left:
        case EGesture::right: knob->SetDragAxes(true, false, true); break;
        case EGesture::unknow: break;
        }
        const engine::Vector3 p = t->localPosition();
        if (std::fabs(p.x) > kLockDistance || std::fabs(p.y) > kLockDistance) m_first = false;
        // A disabled axis overrides the choice made from the angle: with vertical off, an upward
        // drag is still locked to x. At least one axis is enabled here, so at most one of these
        // two lines applies.
        if (!vertical) knob->SetDragAxes(true, false, true);
        if (!horizontal) knob->SetDragAxes(false, true, true);
    }
    engine::Vector3 p = t->localPosition();
    bool outside = false;
    // m_sendCommand lets a single command start per exit from the dead zone; another needs the
    // knob back inside or a new press. x is tested first, so it wins at a corner: with limits of
    // 0.075 and the knob at (0.1, 0.09), rigth is sent, up is not, and both coordinates are cut to
    // 0.075. A knob exactly on the limit counts as inside.
    if (p.x > m_maxX) {
        if (m_sendCommand) co_Manager(ENavigatorCommand::rigth);
        m_sendCommand = false;
        p.x = m_maxX;
        outside = true;
    } else if (p.x < -m_maxX) {
        if (m_sendCommand) co_Manager(ENavigatorCommand::left);
        m_sendCommand = false;
        p.x = -m_maxX;
        outside = true;
    }
    if (p.y > m_maxY) {
        if (m_sendCommand) co_Manager(ENavigatorCommand::up);
        m_sendCommand = false;
        p.y = m_maxY;
        outside = true;
    } else if (p.y < -m_maxY) {
        if (m_sendCommand) co_Manager(ENavigatorCommand::down);
        m_sendCommand = false;
        p.y = -m_maxY;
        outside = true;
    }
    if (!outside) {
        // Stops the repeating command, and also a co_InitPose still running from an earlier
        // release, which would otherwise keep moving the knob against the drag.
        if (engine::Component* c = behaviour()) c->StopAllRoutines();
        m_sendCommand = true;
    }
    // Writes the clamped position back, so the knob does not follow the pointer past its limits.
    t->set_localPosition(p);
}

// Only the four directions repeat; click and the buttons raise their events straight from their
// handlers. The routine is started under a fixed name so that onUp can stop it by that name.
void kplGui3dTavRemoteNavigatorProController::co_Manager(ENavigatorCommand command) {
    engine::Component* c = behaviour();
    if (!c) return;
    switch (command) {
    case ENavigatorCommand::up:
    case ENavigatorCommand::down:
    case ENavigatorCommand::left:
    case ENavigatorCommand::rigth: c->StartRoutine(kSendCommandRoutine, co_SendCommand(command)); break;
    default: break;
    }
}

engine::Routine kplGui3dTavRemoteNavigatorProController::co_SendCommand(ENavigatorCommand command) {
    m_onCommandCallback(this, command);
    co_await engine::WaitSeconds{getCommandTime(command)};
    // A time of zero or less, including the initial -1, means one command per push; without this
    // exit the loop would repeat with no real pause.
    if (getCommandTime(command) <= 0) co_return;
    for (;;) {
        m_onCommandCallback(this, command);
        co_await engine::WaitSeconds{getCommandTime(command)};
    }
}

// Moves the knob from where it was released to its rest position. With a return time of 0.15 and
// frames of 0.06, f is 0.4, 0.8 and then 1.2, which is cut to 1 so that the knob lands exactly on
// the target and the loop ends.
engine::Routine kplGui3dTavRemoteNavigatorProController::co_InitPose() {
    kplIGui3dItem* knob = m_joystick ? m_joystick->item() : nullptr;
    if (!knob) co_return;
    const engine::Vector3 start = knob->transform()->localPosition();
    float elapsed = 0;
    float f = 0;
    while (f <= 1) {
        // The knob is fetched again after each wait because it may have gone in the meantime.
        knob = m_joystick ? m_joystick->item() : nullptr;
        if (!knob) co_return;
        elapsed += engine::Time::deltaTime();
        // A return time of zero or less gives 2, so the knob jumps to its rest position in the
        // first step and no division by zero occurs.
        f = m_returnTime > 0 ? elapsed / m_returnTime : 2;
        // The target is computed anew each frame, so a resize during the return is followed.
        knob->transform()->set_localPosition(engine::Vector3::Lerp(start, rest_position(), std::min(f, 1.0f)));
        co_await engine::NextFrame{};
    }
}

// Stores the time for the directions, function0 to function3 and click. Presets have no time of
// their own: setting one is ignored, and getCommandTime answers -1 for it, the same value an unset
// time has.
void kplGui3dTavRemoteNavigatorProController::setCommandTime(float value, ENavigatorCommand eCommand) {
    switch (eCommand) {
    case ENavigatorCommand::up: m_upTime = value; break;
    case ENavigatorCommand::down: m_downTime = value; break;
    case ENavigatorCommand::left: m_leftTime = value; break;
    case ENavigatorCommand::rigth: m_rigthTime = value; break;
    case ENavigatorCommand::function0: m_function0Time = value; break;
    case ENavigatorCommand::function1: m_function1Time = value; break;
    case ENavigatorCommand::function2: m_function2Time = value; break;
    case ENavigatorCommand::function3: m_function3Time = value; break;
    case ENavigatorCommand::click: m_clickTime = value; break;
    default: break;
    }
}

float kplGui3dTavRemoteNavigatorProController::getCommandTime(ENavigatorCommand eCommand) const {
    switch (eCommand) {
    case ENavigatorCommand::up: return m_upTime;
    case ENavigatorCommand::down: return m_downTime;
    case ENavigatorCommand::left: return m_leftTime;
    case ENavigatorCommand::rigth: return m_rigthTime;
    case ENavigatorCommand::function0: return m_function0Time;
    case ENavigatorCommand::function1: return m_function1Time;
    case ENavigatorCommand::function2: return m_function2Time;
    case ENavigatorCommand::function3: return m_function3Time;
    case ENavigatorCommand::click: return m_clickTime;
    default: return -1;
    }
}

// Configures the button of a function or preset command and may be called again to change it.
// Directions, click and unknow have no button and are ignored.
void kplGui3dTavRemoteNavigatorProController::setFunctionButton(
    std::shared_ptr<engine::Texture2D> icon, engine::Color32 color, engine::Vector2 iconOffset,
    engine::Vector2 iconSize, std::shared_ptr<engine::Texture2D> iconSelected, engine::Color32 colorSelected,
    engine::Vector2 iconSelectedOffset, engine::Vector2 iconSelectedSize, ENavigatorCommand command, bool isSwitch,
    bool switchState) {
    const int index = IndexOf(command);
    if (index < 0) return;
    kplIGui3dTavImageProController* b = m_functionButton[static_cast<std::size_t>(index)].get();
    if (!b || !b->item()) return;
    b->set_image(std::move(icon));
    b->set_imageColor(ToColor(color));
    b->set_imageTextureOffset({iconOffset.x, iconOffset.y, 0});
    b->set_imageTextureSize({iconSize.x, iconSize.y, 0});
    b->set_imageSelected(std::move(iconSelected));
    b->set_imageSelectedColor(ToColor(colorSelected));
    b->set_imageSelectedTextureOffset({iconSelectedOffset.x, iconSelectedOffset.y, 0});
    b->set_imageSelectedTextureSize({iconSelectedSize.x, iconSelectedSize.y, 0});
    // Has to come before the SetSwitchState call at the end, as the button must already be a
    // switch when its state is set.
    b->set_isSwitch(isSwitch);
    // the press highlight behind the icon, once per button: the handlers read the icon
    // the widget shows at that moment, so one pair serves every later configuration
    kplIGui3dItem* item = b->item();
    if (!m_highlighted[static_cast<std::size_t>(index)]) {
        m_highlighted[static_cast<std::size_t>(index)] = true;
        // Captures the slot index rather than the button, and looks the button up at each press. A
        // button without an image gets no highlight, and without a skin the mesh keeps its look.
        item->selectionCallbacks()->onDownCallback() += [this, index](const kplSelectionManager::SelectionDataPtr&) {
            kplIGui3dTavImageProController* button = m_functionButton[static_cast<std::size_t>(index)].get();
            if (!button || !button->image() || !button->item()) return;
            if (kplIGui3dMesh* mesh = button->item()->mesh()) {
                if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
                    mesh->set_texture(skin->tavCircleEmptyBackground());
                    mesh->set_color(skin->tavSelectionColor());
                }
                mesh->Update();
            }
        };
        // Undoes the highlight on release by clearing the mesh, which is also the button's idle
        // look from onAwake.
        item->selectionCallbacks()->onUpCallback() += [this, index](const kplSelectionManager::SelectionDataPtr&) {
            kplIGui3dTavImageProController* button = m_functionButton[static_cast<std::size_t>(index)].get();
            if (!button || !button->image()) return;
            ClearBackground(button->item());
        };
    }
    if (isSwitch) b->SetSwitchState(switchState);
}

// The new flag takes effect at the next drag event, where onMove reads it. For unknow no flag
// changes and the picture is simply redrawn.
void kplGui3dTavRemoteNavigatorProController::setAxis(EGesture gesture, bool value) {
    switch (gesture) {
    case EGesture::up: m_upAxis = value; break;
    case EGesture::down: m_downAxis = value; break;
    case EGesture::left: m_leftAxis = value; break;
    case EGesture::right: m_rightAxis = value; break;
    case EGesture::unknow: break;
    }
    redraw_axis();
}

// Shows the picture of the axes that can still be dragged, by the same pair rule as onMove:
// disabling up alone keeps the full picture, disabling up and down leaves the horizontal one. With
// neither axis left the mesh becomes clear.
void kplGui3dTavRemoteNavigatorProController::redraw_axis() {
    kplIGui3dMesh* mesh = m_axis && m_axis->item() ? m_axis->item()->mesh() : nullptr;
    if (!mesh) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const bool vertical = m_upAxis || m_downAxis;
    const bool horizontal = m_leftAxis || m_rightAxis;
    if (vertical && horizontal) {
        mesh->set_texture(skin ? skin->tavAxisTexture() : nullptr);
        mesh->set_color(ToColor(kAxisGrey));
    } else if (vertical) {
        mesh->set_texture(skin ? skin->tavAxisYTexture() : nullptr);
        mesh->set_color(ToColor(kAxisGrey));
    } else if (horizontal) {
        mesh->set_texture(skin ? skin->tavAxisXTexture() : nullptr);
        mesh->set_color(ToColor(kAxisGrey));
    } else {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
    }
    mesh->Update();
}

// Changes the state of a button configured as a switch. Ordinary buttons, and commands without a
// button, are left untouched.
void kplGui3dTavRemoteNavigatorProController::setValue(bool value, ENavigatorCommand eCommand) {
    const int index = IndexOf(eCommand);
    if (index < 0) return;
    kplIGui3dTavImageProController* b = m_functionButton[static_cast<std::size_t>(index)].get();
    if (b && b->isSwitch()) b->SetSwitchState(value);
}

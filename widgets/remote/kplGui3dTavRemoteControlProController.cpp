/*
 * Drives the whole remote-control panel: onAwake creates the fixed parts, and Init then takes a
 * model and adds one source button per device, so onAwake has to come first. m_selectedButton is
 * the index that ties everything together, since handlers look up the shown device with it and
 * outgoing events carry it. show_device fits the lower part to a device, with the navigator, a key
 * grid or a list view sharing one rectangle and taking turns in it. The two pad buttons switch
 * between them, and their pictures show what a press will bring. update_presentation places all
 * parts and runs after such changes.
 */
#include "widgets/remote/kplGui3dTavRemoteControlProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/KeyPadModel.h"
#include "services/ListViewModel.h"
#include "services/MultimediaDeviceModel.h"
#include "services/NavigationPadModel.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlButtonMatrixProController.h"
#include "widgets/remote/kplIGui3dTavRemoteControlButtonProController.h"
#include "widgets/remote/kplIGui3dTavRemoteNavigatorProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <string>

using kpl::Stage::Gui::System;

namespace {

// Sources sharing the row equally; from one more on each keeps a fifth and the row scrolls.
constexpr int kSourcesShared = 5;
// Depths of the pad buttons and the bottom bar.
constexpr float kPadButtonZ = -0.021f;
// Both depths are local to the body, and the pad buttons overlap the ends of the bar in the bottom
// row. At -0.021 against -0.02 they stay 0.001 in front of it; keep that order when changing
// either value.
constexpr float kBottomBarZ = -0.02f;

// Phase of a key event, handed to on_key as an int. It selects which of the three number events is
// raised; kDown and kUp also change the key's background, kClick does not.
enum EKeyPhase { kClick, kDown, kUp };

engine::Vector2 XY(const engine::Vector3& v) { return {v.x, v.y}; }

// Null in, null out, so the layout and switching code can ask for the item of a part that was
// never created or is currently closed and needs just one test.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

void SetLocal(kplIGui3dItem* item, const engine::Vector3& p) {
    if (item && item->transform()) item->transform()->set_localPosition(p);
}

// A missing item or transform counts as standing at the origin, so a caller that reads a position
// from it gets zeros.
engine::Vector3 Local(const kplIGui3dItem* item) {
    return item && item->transform() ? item->transform()->localPosition() : engine::Vector3{};
}

// The function and preset entries of a navigation pad, in command order (function0 first).
std::array<const IconModel*, 10> FunctionEntries(const NavigationPadModel& pad) {
    return {pad.F1(),      pad.F2(),      pad.F3(),      pad.F4(),      pad.Preset1(),
            pad.Preset2(), pad.Preset3(), pad.Preset4(), pad.Preset5(), pad.Preset6()};
}

// Returns the model's own entry, not a copy, so setValue can write the switch state through it.
// Numbering differs by one between the two sides: function0 is F1 and preset5 is Preset6. The
// return after the switch serves an integer cast to a value outside the enumerators.
IconModel* NavigatorEntry(NavigationPadModel& pad, ENavigatorCommand command) {
    switch (command) {
    case ENavigatorCommand::up: return pad.Up();
    case ENavigatorCommand::down: return pad.Down();
    case ENavigatorCommand::left: return pad.Left();
    case ENavigatorCommand::rigth: return pad.Right();
    case ENavigatorCommand::function0: return pad.F1();
    case ENavigatorCommand::function1: return pad.F2();
    case ENavigatorCommand::function2: return pad.F3();
    case ENavigatorCommand::function3: return pad.F4();
    case ENavigatorCommand::preset0: return pad.Preset1();
    case ENavigatorCommand::preset1: return pad.Preset2();
    case ENavigatorCommand::preset2: return pad.Preset3();
    case ENavigatorCommand::preset3: return pad.Preset4();
    case ENavigatorCommand::preset4: return pad.Preset5();
    case ENavigatorCommand::preset5: return pad.Preset6();
    case ENavigatorCommand::click: return pad.Ok();
    case ENavigatorCommand::unknow: return nullptr;
    }
    return nullptr;
}

// More() can hold different kinds of model, so the cast decides: the result is null both when the
// device has no such part and when the part is of another kind. MoreList works the same way.
const KeyPadModel* MoreKeyPad(const MultimediaDeviceModel& d) { return dynamic_cast<const KeyPadModel*>(d.More()); }
const ListViewModel* MoreList(const MultimediaDeviceModel& d) { return dynamic_cast<const ListViewModel*>(d.More()); }
// An existing pad with an empty key list counts as having no keys, so show_device makes no left
// button for it and the pad actions leave the panel as it is.
bool HasKeys(const KeyPadModel* pad) { return pad && !pad->Keys().empty(); }

// The icon of a device's "more" part (a key pad or a list), none for anything else.
const IconModel* MoreIcon(const MultimediaDeviceModel& d) {
    if (const KeyPadModel* k = MoreKeyPad(d)) return &k->Icon();
    if (const ListViewModel* l = MoreList(d)) return &l->Icon();
    return nullptr;
}

// A source's look: the current one on the lighter row tone with its caption in the
// selection colour, so it reads as the chosen one; the others on the darker tone.
void MarkSource(const kplIGui3dBaseController* source, bool current) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dItem* item = ItemOf(source);
    // ItemOf yields null for a null source, so passing this test also makes the later
    // source->text() call valid.
    if (!skin || !item) return;
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_color(current ? skin->tavBackgroundColorA() : skin->tavBackgroundColorB());
        mesh->Update();
    }
    if (kplIGui3dMeshText* label = source->text()) {
        label->set_color(current ? skin->tavSelectionColor() : skin->textColor());
        label->Update();
    }
}

} // namespace

kplGui3dTavRemoteControlProController::kplGui3dTavRemoteControlProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavRemoteControlProController::~kplGui3dTavRemoteControlProController() = default;

// The base comes up first because its item is the parent of all parts made here. The Follow hooks
// are registered before those parts exist, so what they call has to cope with empty references.
// Sizes are mostly left open, as update_presentation sets them later.
void kplGui3dTavRemoteControlProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { on_layer(layer); },
                                       .transparency = [this](float t) { on_transparency(t); }});
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMeshText* t = m_base->text()) t->set_text("");
    if (kplIGui3dMesh* mesh = body->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorC());
        mesh->Update();
    }
    if (kplIGui3dMeshText* t = m_base->text()) t->Update();
    const float d = m_base->zHeight();

    // the source row
    m_sourcesList = System::CreateListRef();
    if (kplIGui3dListProController* list = m_sourcesList.get(); list && list->item()) {
        list->item()->set_name("_upList");
        list->item()->transform()->SetParent(body->transform(), false);
        list->item()->set_layer(body->layer());
        if (kplIGui3dMesh* mesh = list->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::black());
            mesh->Update();
        }
        list->set_horizontal(true);
        list->set_outline(false);
        if (kplIGui3dScrollBarProController* bar = list->scrollBar(); bar && bar->item())
            bar->item()->set_isActive(true);
    }

    // the navigator
    m_remoteController = vnFactory::CreateRemoteNavigator();
    if (kplIGui3dTavRemoteNavigatorProController* nav = m_remoteController.get(); nav && nav->item()) {
        nav->item()->transform()->SetParent(body->transform(), false);
        nav->item()->set_name("_remoteController");
        nav->item()->set_layer(body->layer());
        // The lambda reads m_selectedButton when the command arrives, not when it is attached, so
        // one subscription made here serves every source and reports the one selected at that
        // moment. The down and up handlers below do the same.
        nav->onCommandCallback() += [this](kplIGui3dTavRemoteNavigatorProController*, ENavigatorCommand c) {
            if (!m_onNavigatorEvent.Empty()) m_onNavigatorEvent(this, m_selectedButton, c);
        };
        nav->onCommandDownCallback() += [this](kplIGui3dTavRemoteNavigatorProController*, ENavigatorCommand c) {
            if (!m_onNavigatorDownEvent.Empty()) m_onNavigatorDownEvent(this, m_selectedButton, c);
        };
        nav->onCommandUpCallback() += [this](kplIGui3dTavRemoteNavigatorProController*, ENavigatorCommand c) {
            if (!m_onNavigatorUpEvent.Empty()) m_onNavigatorUpEvent(this, m_selectedButton, c);
        };
    }

    // the bottom bar
    m_downButton = System::CreateButtonRef();
    if (kplIGui3dButtonProController* bar = m_downButton.get(); bar && bar->item()) {
        bar->item()->set_name("_downButton");
        bar->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        bar->item()->transform()->SetParent(body->transform(), false);
        bar->item()->set_layer(body->layer());
        if (kplIGui3dMesh* mesh = bar->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorA());
            mesh->Update();
        }
        bar->set_label("");
        bar->Update();
    }

    // the waiting bar
    m_feedbackBarObject = engine::SceneObject::Create("_feedbackBar");
    m_feedbackBarObject->transform().SetParent(body->transform(), false);
    m_feedbackBarObject->transform().set_localPosition({0, 0, d - 0.001f});
    m_feedbackBarObject->set_layer(body->layer());
    m_feedbackBar = std::make_unique<kplGui3dMesh>(0);
    m_feedbackBar->Init(m_feedbackBarObject);
    if (skin) m_feedbackBar->set_color(skin->tavFeedbackColor());
    m_feedbackBar->set_size(body->size());
    m_feedbackBarObject->set_active(false);
    m_feedbackBar->Update();

    m_zHeight = d - 0.001f;
}

// The notice goes out first, while the panel and its parts still exist, so that a listener can
// release the controllers behind its list elements. It is sent whether or not a list is open. The
// base is taken down last because the other parts hang from its item.
void kplGui3dTavRemoteControlProController::onDestroy() {
    if (!m_destroyListView.Empty()) m_destroyListView(this);
    if (m_feedbackBar) m_feedbackBar->Term();
    m_base->onDestroy();
}

kplIGui3dItem* kplGui3dTavRemoteControlProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavRemoteControlProController::text() const { return m_base->text(); }
float kplGui3dTavRemoteControlProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavRemoteControlProController::Update() {
    m_base->Update();
    update_presentation();
}

// False before onAwake has created the bar object; the setter below ignores calls made that early,
// so a request for a visible bar is not remembered.
bool kplGui3dTavRemoteControlProController::isFeedbackBarVisible() const {
    return m_feedbackBarObject && m_feedbackBarObject->active();
}

void kplGui3dTavRemoteControlProController::set_isFeedbackBarVisible(bool visible) {
    if (m_feedbackBarObject) m_feedbackBarObject->set_active(visible);
}

void kplGui3dTavRemoteControlProController::setCommandTime(float value, ENavigatorCommand command) {
    if (m_remoteController) m_remoteController->setCommandTime(value, command);
}

// Without a navigator the answer is the fixed value -2 and setCommandTime has no effect, so a time
// set that early cannot be read back later.
float kplGui3dTavRemoteControlProController::getCommandTime(ENavigatorCommand command) const {
    return m_remoteController ? m_remoteController->getCommandTime(command) : -2;
}

void kplGui3dTavRemoteControlProController::setAxis(EGesture gesture, bool value) {
    if (m_remoteController) m_remoteController->setAxis(gesture, value);
}

// With three devices the indices 0 to 2 are accepted, while -1 and 3 give null. The pointer leads
// into m_remoteData and is good only until Init stores another model, so callers look it up anew
// for each action instead of keeping it.
const MultimediaDeviceModel* kplGui3dTavRemoteControlProController::device_at(int source) const {
    const auto& devices = m_remoteData.multimediaDevices();
    if (source < 0 || static_cast<std::size_t>(source) >= devices.size()) return nullptr;
    return &devices[static_cast<std::size_t>(source)];
}

// Null when the model holds no devices, since m_selectedButton is then 0 with nothing at that
// index. The actions and builders test for this before they touch any part.
const MultimediaDeviceModel* kplGui3dTavRemoteControlProController::shown_device() const {
    return device_at(m_selectedButton);
}

// ---------------------------------------------------------------- building from the model

void kplGui3dTavRemoteControlProController::Init(RemoteControllerModel remote) {
    // Stored before anything is built, because the devices used below are references into this
    // member and later lookups through device_at read it as well.
    m_remoteData = std::move(remote);
    m_selectedButton = 0;
    if (m_downButton && m_downButton->item()) m_downButton->item()->set_isActive(true);
    const auto& devices = m_remoteData.multimediaDevices();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const MultimediaDeviceModel& device = devices[i];
        const int id = static_cast<int>(i);
        // The device's index serves as item name and as button ID. The click handler gets it back
        // from sender->ID() and uses it directly as an index into the devices.
        auto button = createListComponent(device.Icon(), std::to_string(i), id, device.Title());
        kplIGui3dTavRemoteControlButtonProController* b = button.get();
        if (!b) continue;
        b->set_ID(id);
        if (i == 0) MarkSource(b, true);
        if (m_sourcesList) m_sourcesList->AddItem(b, kpl::Value{}, false);
        b->onClickedCallback() += [this](kplIGui3dTavRemoteControlButtonProController* sender) {
            // A click on the current source is dropped, so a pad or list that is open for it stays
            // open.
            if (!sender || sender->ID() == m_selectedButton) return;
            // The index has to change before switchSource runs: the marking of the row compares
            // against it, and a pad or list opened on the way reads its device through
            // shown_device().
            m_selectedButton = sender->ID();
            switchSource(m_selectedButton);
        };
        // The list was given a plain pointer, so the reference is kept here for as long as the
        // button is in use.
        m_sources.push_back(std::move(button));
    }
    // The first device is shown without a click. An empty model skips this step and still gets a
    // layout, with the navigator left as onAwake made it.
    if (!devices.empty()) show_device(devices.front());
    update_presentation();
}

kplControllerRef<kplIGui3dTavRemoteControlButtonProController>
kplGui3dTavRemoteControlProController::createListComponent(const IconModel& icon, const std::string& name, int id,
                                                           const std::string& text) {
    kplControllerRef<kplIGui3dTavRemoteControlButtonProController> ref = vnFactory::CreateRemoteControlButton();
    kplIGui3dTavRemoteControlButtonProController* b = ref.get();
    // The reference is returned even when it is empty or has no item, so the caller has to test
    // it, as Init does with get().
    if (!b || !b->item()) return ref;
    b->item()->set_name(name);
    b->set_ID(id);
    if (kplIGui3dMeshText* t = b->text()) {
        t->set_text(text);
        t->set_anchor(engine::TextAnchor::MiddleCenter);
        t->set_fontSize(0.3f * kplGui3dPanelParts::RowHeight());
        t->Update();
    }
    if (kplIGui3dMesh* mesh = b->item()->mesh())
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
            mesh->set_color(skin->tavBackgroundColorB());
            mesh->Update();
        }
    if (kplIGui3dImageProController* image = b->icon()) {
        // The first look goes straight onto the image and the selected look is stored on the
        // button, which swaps it in on a click and keeps the look set here to restore it. A null
        // icon texture leaves the caption centred.
        image->set_image(icon.Icon());
        image->set_imageColor(icon.IconTextureColor());
        image->set_letterBox(false);
        image->set_imageTextureOffset(icon.IconTextureOffset());
        image->set_imageTextureSize(icon.IconTextureSize());
        b->set_icon2(icon.IconSelected());
        b->set_iconColor2(icon.IconSelectedTextureColor());
        b->set_iconTextureOffset2(icon.IconSelectedTextureOffset());
        b->set_iconTextureSize2(icon.IconSelectedTextureSize());
        image->Update();
    }
    return ref;
}

kplControllerRef<kplIGui3dTavImageProController>
kplGui3dTavRemoteControlProController::createDownButton(const std::string& name, const IconModel& icon) {
    // Makes a pad button that shows nothing but its picture: the text is emptied and the
    // background cleared. Click handlers are attached by show_device, and size, place, layer and
    // transparency come from update_presentation, so a button made outside that sequence has to be
    // given these too.
    kplControllerRef<kplIGui3dTavImageProController> ref = vnFactory::CreateImageRef();
    kplIGui3dTavImageProController* b = ref.get();
    kplIGui3dItem* body = m_base->item();
    if (!b || !b->item() || !body) return ref;
    b->set_letterBox(false);
    b->set_image(icon.Icon());
    b->set_imageTextureSize(icon.IconTextureSize());
    b->set_imageTextureOffset(icon.IconTextureOffset());
    b->set_imageColor(icon.IconTextureColor());
    b->item()->transform()->SetParent(body->transform(), false);
    b->item()->set_name(name);
    if (kplIGui3dMeshText* t = b->text()) {
        t->set_text("");
        t->set_anchor(engine::TextAnchor::MiddleCenter);
        t->set_fontSize(0.3f * kplGui3dPanelParts::RowHeight());
        t->Update();
    }
    if (kplIGui3dMesh* mesh = b->item()->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
        mesh->Update();
    }
    return ref;
}

void kplGui3dTavRemoteControlProController::show_picture(kplIGui3dTavImageProController* button,
                                                         const IconModel* icon) {
    // Writes to the mesh of the picture directly and leaves the image set on the button alone. A
    // missing button, mesh or icon means no change, so callers can pass the result of MoreIcon
    // untested, and a part without an icon keeps the picture it had.
    kplIGui3dButtonProController* picture = button ? button->imageItem() : nullptr;
    kplIGui3dMesh* mesh = picture && picture->item() ? picture->item()->mesh() : nullptr;
    if (!mesh || !icon) return;
    mesh->set_texture(icon->Icon());
    mesh->set_textureSize(XY(icon->IconTextureSize()));
    mesh->set_textureOffset(XY(icon->IconTextureOffset()));
    mesh->set_color(icon->IconTextureColor());
    mesh->Update();
}

// What Init and a source switch share: the navigator set up for the device, or what opens
// in its place at once, and the two pad buttons made anew.
void kplGui3dTavRemoteControlProController::show_device(const MultimediaDeviceModel& device) {
    if (m_downButton && m_downButton->item())
        m_downButton->item()->set_isActive(device.KeyPad() != nullptr || device.More() != nullptr);
    // With a navigator neither flag is set and pads open on request only. Without one, a key pad
    // goes before the "more" part: a device with both opens its key pad and leaves the list to the
    // right button, while one with just a list opens the list at once.
    bool openKeyPad = false;
    bool openList = false;
    if (device.Navigator()) {
        configure_navigator(device);
    } else {
        show_navigator(false);
        if (device.KeyPad())
            openKeyPad = true;
        else if (device.More())
            openList = true;
        else if (m_downButton && m_downButton->item())
            m_downButton->item()->set_isActive(false);
    }

    // the left pad button
    kplGui3dPanelParts::DestroyObject(m_keyPadLeftButton.get());
    // Cleared even if no new button follows, because update_presentation and the picture changes
    // take a non-null field for a live button. The navigator's height depends on it too.
    m_keyPadLeftButton = nullptr;
    if (HasKeys(device.KeyPad())) {
        m_keyPadLeftButton = createDownButton("keyPadLeft", device.KeyPad()->Icon());
        if (m_keyPadLeftButton)
            m_keyPadLeftButton->onClickedCallback() += [this](kplIGui3dTavImageProController*, int) { left_action(); };
        if (openKeyPad) {
            // False tells createNumericPad that there is no navigator to return to, so it builds
            // the grid straight away and leaves the pad buttons' pictures as they are.
            createNumericPad(EPad::Left, *device.KeyPad(), false);
            if (m_numericPadLeft) m_numericPadLeft->Update();
        }
    }

    // the right pad button
    kplGui3dPanelParts::DestroyObject(m_keyPadRightButton.get());
    m_keyPadRightButton = nullptr;
    // The "more" part is tried as a key pad first and as a list second, and the click handler is
    // chosen to match. For any other kind, or none, the right button stays absent.
    if (const KeyPadModel* more = MoreKeyPad(device)) {
        m_keyPadRightButton = createDownButton(more->Icon().text(), more->Icon());
        if (m_keyPadRightButton)
            m_keyPadRightButton->onClickedCallback() +=
                [this](kplIGui3dTavImageProController*, int) { right_action(); };
    } else if (const ListViewModel* list = MoreList(device)) {
        m_keyPadRightButton = createDownButton(list->Icon().text(), list->Icon());
        if (m_keyPadRightButton)
            m_keyPadRightButton->onClickedCallback() += [this](kplIGui3dTavImageProController*, int) { list_action(); };
        if (openList) createListView(*list, true);
    }
}

void kplGui3dTavRemoteControlProController::configure_navigator(const MultimediaDeviceModel& device) {
    kplIGui3dTavRemoteNavigatorProController* nav = m_remoteController.get();
    const NavigationPadModel* pad = device.Navigator();
    if (!nav || !pad) return;
    const std::array<std::pair<const IconModel*, EGesture>, 4> directions{{{pad->Up(), EGesture::up},
                                                                           {pad->Down(), EGesture::down},
                                                                           {pad->Left(), EGesture::left},
                                                                           {pad->Right(), EGesture::right}}};
    for (const auto& [entry, gesture] : directions) {
        // The cast relies on both enums giving up, down, left and right the same numbers. A
        // direction the pad lacks gets no time, and the setAxis call below turns its axis off,
        // which matters when the previous device had it.
        if (entry) nav->setCommandTime(entry->repeattime(), static_cast<ENavigatorCommand>(gesture));
        setAxis(gesture, entry != nullptr);
    }
    if (const IconModel* ok = pad->Ok()) nav->setCommandTime(ok->repeattime(), ENavigatorCommand::click);
    const std::array<const IconModel*, 10> entries = FunctionEntries(*pad);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The entries follow the command numbers without a gap: index 0 gives 4 for function0,
        // index 4 gives 8 for preset0 and index 9 gives 13 for preset5. Reordering either
        // FunctionEntries or the enum breaks this match.
        const auto command = static_cast<ENavigatorCommand>(4 + static_cast<int>(i));
        if (const IconModel* e = entries[i]) {
            nav->setFunctionButton(e->Icon(), e->IconTextureColor(), XY(e->IconTextureOffset()),
                                   XY(e->IconTextureSize()), e->IconSelected(), e->IconSelectedTextureColor(),
                                   XY(e->IconSelectedTextureOffset()), XY(e->IconSelectedTextureSize()), command,
                                   e->isSwitch(), e->switchValue());
            nav->setCommandTime(e->repeattime(), command);
        } else {
            // a button the device lacks shows nothing, whatever an earlier device gave it
            nav->setFunctionButton(nullptr, {0, 0, 0, 0}, {0, 0}, {1, 1}, nullptr, {0, 0, 0, 0}, {0, 0}, {1, 1},
                                   command, false, false);
        }
    }
}

// ---------------------------------------------------------------- switching the device

void kplGui3dTavRemoteControlProController::switchSource(int index) {
    // Closes what the previous device had open and then sets up the new one. An index without a
    // device leaves the panel unchanged; m_selectedButton is expected to hold the same index
    // already, as the click handler sees to.
    const MultimediaDeviceModel* device = device_at(index);
    if (!device) return;
    if (m_downButton && m_downButton->item()) m_downButton->item()->set_isActive(true);
    if (device->Navigator()) show_navigator(true);
    const std::vector<kplIGui3dBaseController*> sources =
        m_sourcesList ? m_sourcesList->children() : std::vector<kplIGui3dBaseController*>{};
    // Every button in the row is restyled rather than just the old and the new one, so the
    // previous index need not be known. The position in the row is compared with the selected
    // index.
    for (std::size_t i = 0; i < sources.size(); ++i) MarkSource(sources[i], static_cast<int>(i) == m_selectedButton);
    // An open grid belongs to the device just left: its map leads to that device's key numbers,
    // while on_key reports with the new source index. It therefore has to go before the new device
    // is shown.
    if (m_numericPadLeft) {
        destroy_pad(EPad::Left);
        show_navigator(true);
    }
    if (m_numericPadRight) {
        destroy_pad(EPad::Right);
        show_navigator(true);
    }
    if (m_list) {
        if (!m_destroyListView.Empty()) m_destroyListView(this);
        remove_list_view();
        show_navigator(true);
    }
    // Comes after the closing steps because it may itself open a pad or list, which they would
    // otherwise remove again. It also hides the navigator once more if the new device has none.
    show_device(*device);
    update_presentation();
}

// ---------------------------------------------------------------- pad buttons

void kplGui3dTavRemoteControlProController::left_action() {
    const MultimediaDeviceModel* device = shown_device();
    if (!device || !HasKeys(device->KeyPad())) return;
    // createNumericPad removes an open list when it builds the left pad, so the listener is told
    // beforehand. right_action sends no such notice: its "more" part is a key pad, so this device
    // has no list to close.
    if (!m_destroyListView.Empty()) m_destroyListView(this);
    // The flag says whether there is a navigator to go back to. With one, a second press on the
    // same button closes the pad; without one, the press builds the pad again.
    createNumericPad(EPad::Left, *device->KeyPad(), device->Navigator() != nullptr);
    update_presentation();
}

void kplGui3dTavRemoteControlProController::right_action() {
    const MultimediaDeviceModel* device = shown_device();
    const KeyPadModel* more = device ? MoreKeyPad(*device) : nullptr;
    if (!HasKeys(more)) return;
    createNumericPad(EPad::Right, *more, device->Navigator() != nullptr);
    update_presentation();
}

void kplGui3dTavRemoteControlProController::list_action() {
    const MultimediaDeviceModel* device = shown_device();
    const ListViewModel* list = device ? MoreList(*device) : nullptr;
    if (!list) return;
    // The flag is true only for a device that has neither navigator nor key pad, where the list is
    // built anew instead of being closed. No layout call is needed here, as createListView does
    // its own.
    createListView(*list, !device->Navigator() && !device->KeyPad());
}

// The active state of the navigator's item doubles as the record of what occupies the shared
// rectangle: when it is hidden, createNumericPad takes it that a pad or list may be standing in
// its place.
bool kplGui3dTavRemoteControlProController::navigator_shown() const {
    kplIGui3dItem* item = ItemOf(m_remoteController.get());
    return item && item->isActive();
}

void kplGui3dTavRemoteControlProController::show_navigator(bool show) {
    if (kplIGui3dItem* item = ItemOf(m_remoteController.get())) item->set_isActive(show);
}

// The map is keyed by the addresses of the grid's cells, so it is emptied along with the grid;
// entries left behind would refer to cells that are gone and could match a new cell at the same
// address.
void kplGui3dTavRemoteControlProController::destroy_pad(EPad pad) {
    auto& field = pad == EPad::Left ? m_numericPadLeft : m_numericPadRight;
    kplGui3dPanelParts::DestroyObject(field.get());
    field = nullptr;
    (pad == EPad::Left ? m_numericPadDctLeft : m_numericPadDctRight).clear();
}

// The elements are taken out while the list still exists, then the list goes. Without an open list
// it returns at once, so callers need not test.
void kplGui3dTavRemoteControlProController::remove_list_view() {
    if (!m_list) return;
    m_list->RemoveAllItems(true);
    kplGui3dPanelParts::DestroyObject(m_list.get());
    m_list = nullptr;
}

// Opens, closes or exchanges a pad, depending on what fills the navigator's place. Closing hands
// the place back to the navigator; the other two cases end in a freshly built grid for the keys
// given.
void kplGui3dTavRemoteControlProController::createNumericPad(EPad pad, const KeyPadModel& keys, bool showNavigator) {
    const MultimediaDeviceModel* device = shown_device();
    kplIGui3dItem* body = m_base->item();
    if (!device || !body) return;
    const bool left = pad == EPad::Left;
    auto& field = left ? m_numericPadLeft : m_numericPadRight;
    auto& map = left ? m_numericPadDctLeft : m_numericPadDctRight;
    kplIGui3dTavImageProController* ownButton = left ? m_keyPadLeftButton.get() : m_keyPadRightButton.get();
    const IconModel* ownIcon = left ? (device->KeyPad() ? &device->KeyPad()->Icon() : nullptr) : MoreIcon(*device);
    // What may stand in the navigator's place besides this pad: for the left one the right pad or
    // the list, for the right one just the left pad, since the list belongs to the same button as
    // the right pad.
    const bool otherOpen = left ? (m_numericPadRight || m_list) : static_cast<bool>(m_numericPadLeft);

    // The navigator is hidden and nothing else is open, so this very pad hides it and the press
    // means close. Left pressed twice ends here the second time; left pressed while the right pad
    // is open does not, and the pads are exchanged below.
    if (!navigator_shown() && showNavigator && !otherOpen) {
        destroy_pad(pad);
        show_navigator(true);
        show_picture(ownButton, ownIcon);
        return;
    }
    if (left) remove_list_view();
    show_navigator(false);
    // The button of the opening pad now shows the navigator's picture, as the way back. The other
    // button gets its own picture again, since it carries the navigator's if its pad or list was
    // the one open until now.
    if (showNavigator) {
        show_picture(ownButton, device->Navigator() ? device->Navigator()->Icon() : nullptr);
        if (left)
            show_picture(m_keyPadRightButton.get(), MoreIcon(*device));
        else if (device->KeyPad())
            show_picture(m_keyPadLeftButton.get(), &device->KeyPad()->Icon());
    }
    // Both sides are cleared before the new grid is made, so at most one grid exists and its map
    // starts empty.
    destroy_pad(EPad::Left);
    destroy_pad(EPad::Right);

    field = vnFactory::CreateButtonMatrixRemoteControl(body->transform(), body->layer());
    kplIGui3dTavRemoteControlButtonMatrixProController* grid = field.get();
    if (!grid || !grid->item()) return;
    kplIGui3dItem* gridItem = grid->item();
    gridItem->set_name("_numPad");
    // Three columns by four rows, so twelve cells whatever the number of keys. With ten keys,
    // cells 0 to 9 are filled and cells 10 and 11 stay blank; a thirteenth key would have no cell.
    grid->CreateMatrix(3, 4);
    gridItem->transform()->SetParent(body->transform(), false);
    // The navigator is hidden but keeps its size and position, and serves as the template for
    // whatever replaces it.
    if (kplIGui3dItem* nav = ItemOf(m_remoteController.get())) {
        gridItem->set_size(nav->size());
        SetLocal(gridItem, Local(nav));
    }
    if (kplIGui3dMesh* mesh = gridItem->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
        mesh->Update();
    }
    gridItem->set_layer(body->layer());
    gridItem->set_transparency(body->transparency());

    const std::vector<IconModel>& k = keys.Keys();
    const std::vector<kplIGui3dTavImageProController*> cells = grid->buttons();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        kplIGui3dTavImageProController* cell = cells[i];
        if (!cell || !cell->item()) continue;
        if (kplIGui3dMesh* mesh = cell->item()->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = cell->text()) {
            t->set_text("");
            t->set_fontSize(0.3f * kplGui3dPanelParts::RowHeight());
            t->Update();
        }
        cell->set_letterBox(false);
        if (i >= k.size()) {
            // no key for this cell: blank and inert
            cell->set_image(nullptr);
            cell->set_imageColor(engine::Color::clear());
            cell->set_imageSelected(nullptr);
            cell->set_isSwitch(false);
            cell->Update();
            continue;
        }
        const IconModel& key = k[i];
        // on_key finds the key number through this entry. Blank cells have none, so they could not
        // raise a number event.
        map[cell] = static_cast<int>(i);
        cell->set_image(key.Icon());
        cell->set_imageTextureOffset(key.IconTextureOffset());
        cell->set_imageTextureSize(key.IconTextureSize());
        cell->set_imageColor(key.IconTextureColor());
        cell->set_imageSelected(key.IconSelected());
        cell->set_imageSelectedTextureOffset(key.IconSelectedTextureOffset());
        cell->set_imageSelectedTextureSize(key.IconSelectedTextureSize());
        cell->set_imageSelectedColor(key.IconSelectedTextureColor());
        if (kplIGui3dMesh* mesh = cell->item()->mesh()) cell->set_imageScale(mesh->scale());
        cell->Update();
        cell->set_isSwitch(key.isSwitch());
        // The state comes from the model, where setValue stores it even while no grid is open, so
        // a pad that is opened again shows the latest value.
        cell->SetSwitchState(key.switchValue());
        // Assigning an empty event drops any handlers already attached, so each of the three
        // events ends up with exactly the one added below.
        cell->onClickedCallback() = kplGui3dImageProEvent{};
        cell->onDownCallback() = kplGui3dImageProEvent{};
        cell->onUpCallback() = kplGui3dImageProEvent{};
        cell->onClickedCallback() += [this, pad](kplIGui3dTavImageProController* b, int) { on_key(pad, b, kClick); };
        cell->onDownCallback() += [this, pad](kplIGui3dTavImageProController* b, int) { on_key(pad, b, kDown); };
        cell->onUpCallback() += [this, pad](kplIGui3dTavImageProController* b, int) { on_key(pad, b, kUp); };
    }
    grid->Update();
}

void kplGui3dTavRemoteControlProController::on_key(EPad pad, kplIGui3dTavImageProController* button, int phase) {
    const auto& map = pad == EPad::Left ? m_numericPadDctLeft : m_numericPadDctRight;
    const EKeyPadType type = pad == EPad::Left ? EKeyPadType::KeyPadLeft : EKeyPadType::KeyPadRight;
    const auto it = map.find(button);
    kplGui3dTavRemoteControlNumericPadProEvent& event = phase == kClick  ? m_onNumberCallback
                                                        : phase == kDown ? m_onNumberDownCallback
                                                                         : m_onNumberUpCallback;
    // The event is raised before the background changes and only for a cell found in this side's
    // map, with the selected source, the key's index and the side it came from.
    if (it != map.end() && !event.Empty()) event(this, m_selectedButton, it->second, type);
    if (phase == kClick || !button || !button->image()) return;
    kplIGui3dMesh* mesh = button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // A pressed key gets the skin's circle in the selection colour behind its picture, and the
    // release clears it. Without a skin a press takes the other branch and the background stays
    // clear.
    if (phase == kDown && skin) {
        mesh->set_texture(skin->tavCircleEmptyBackground());
        mesh->set_color(skin->tavSelectionColor());
    } else {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
    }
    mesh->Update();
}

// ---------------------------------------------------------------- the list view

void kplGui3dTavRemoteControlProController::createListView(const ListViewModel& list, bool showNavigator) {
    const MultimediaDeviceModel* device = shown_device();
    kplIGui3dItem* body = m_base->item();
    // A list without components opens nothing, and what is on screen stays; the test stands before
    // the notice so that no listener releases anything for it.
    if (list.Components().empty() || !device || !body) return;
    if (!m_destroyListView.Empty()) m_destroyListView(this);
    // The left pad gives up the place. Its button may be showing the navigator's picture at this
    // point, so it gets the key pad's own one back.
    if (m_numericPadLeft) {
        destroy_pad(EPad::Left);
        if (m_keyPadLeftButton && device->KeyPad()) show_picture(m_keyPadLeftButton.get(), &device->KeyPad()->Icon());
    }
    // a shown list is closed back to the navigator; without a navigator it is built again,
    // so that no element outlives the controllers the notice above released
    if (m_list && !showNavigator && device->Navigator()) {
        remove_list_view();
        show_navigator(true);
        show_picture(m_keyPadRightButton.get(), &list.Icon());
        update_presentation();
        return;
    }
    remove_list_view();
    show_navigator(false);
    m_list = System::CreateListRef();
    kplIGui3dListProController* view = m_list.get();
    if (view && view->item()) {
        kplIGui3dItem* item = view->item();
        item->set_name("_listView");
        item->transform()->SetParent(body->transform(), false);
        if (kplIGui3dItem* nav = ItemOf(m_remoteController.get())) {
            item->set_size(nav->size());
            const engine::Vector3 p = Local(nav);
            // Takes the navigator's size and place, 0.001 in front of it. update_presentation
            // repeats this on each layout, so both spots have to agree.
            SetLocal(item, {p.x, p.y, p.z - 0.001f});
        }
        item->set_layer(body->layer());
        item->set_transparency(body->transparency());
        if (kplSelectable* s = item->selectable()) s->set_parentNotify(false);
        view->set_outline(false);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_color(engine::Color::clear());
            mesh->Update();
        }
    }
    // The right button becomes the way back to the navigator; the closing branch above puts the
    // list's own picture on it again.
    if (device->Navigator()) show_picture(m_keyPadRightButton.get(), device->Navigator()->Icon());
    const float width = ItemOf(m_remoteController.get()) ? m_remoteController->item()->size().x : 0;
    const ListViewModel* shownList = MoreList(*device);
    // The rows are not built here: one event per scene-graph component gives the listener the
    // list, the index and the width to use. The layout after the loop then sizes and orders the
    // elements present in the list.
    for (std::size_t i = 0; i < list.componentsSceneGraph().size(); ++i)
        if (!m_buildListViewElement.Empty() && shownList)
            m_buildListViewElement(this, *shownList, static_cast<int>(i), width);
    update_presentation();
}

// ---------------------------------------------------------------- switch states

void kplGui3dTavRemoteControlProController::setValue(bool value, int source, ENavigatorCommand command) {
    // The value is written to the model for any source, but reaches the live navigator only for
    // the selected one and only for function and preset commands. Setting function0 of source 2
    // while source 0 is shown changes the model alone; configure_navigator hands it over when
    // source 2 is selected.
    const int c = static_cast<int>(command);
    if (source < 0 || c < 0 || c > static_cast<int>(ENavigatorCommand::click)) return;
    const MultimediaDeviceModel* device = device_at(source);
    NavigationPadModel* pad = device ? device->Navigator() : nullptr;
    IconModel* entry = pad ? NavigatorEntry(*pad, command) : nullptr;
    if (!entry) return;
    entry->set_switchValue(value);
    if (c >= static_cast<int>(ENavigatorCommand::function0) && c <= static_cast<int>(ENavigatorCommand::preset5) &&
        source == m_selectedButton && m_remoteController)
        m_remoteController->setValue(value, command);
}

void kplGui3dTavRemoteControlProController::setValue(bool value, int source, int number, EKeyPadType keyPad) {
    // Same scheme for a key of a pad: the model is always updated, the cell only if that source is
    // selected and that side's grid is open.
    if (source < 0 || number < 0) return;
    const MultimediaDeviceModel* device = device_at(source);
    if (!device) return;
    KeyPadModel* pad = nullptr;
    kplIGui3dTavRemoteControlButtonMatrixProController* grid = nullptr;
    if (keyPad == EKeyPadType::KeyPadLeft) {
        pad = device->KeyPad();
        grid = m_numericPadLeft.get();
    } else if (keyPad == EKeyPadType::KeyPadRight) {
        pad = dynamic_cast<KeyPadModel*>(device->More());
        grid = m_numericPadRight.get();
    }
    // Also catches a "more" part that is not a key pad, where the cast gives null. number counts
    // from 0, so with ten keys 9 is the last one accepted.
    if (!pad || static_cast<std::size_t>(number) >= pad->Keys().size()) return;
    pad->Keys()[static_cast<std::size_t>(number)].set_switchValue(value);
    if (source == m_selectedButton && grid)
        if (kplIGui3dTavImageProController* cell = grid->GetButton(number)) cell->SetSwitchState(value);
}

// ---------------------------------------------------------------- layout

void kplGui3dTavRemoteControlProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    const engine::Vector3 size = body->size();
    const float W = size.x, H = size.y;
    const float R = kplGui3dPanelParts::RowHeight();
    const float z0 = Local(body).z;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        // The background texture repeats once per row height: H 1 and R 0.1 give 10 repeats. A row
        // height of 0 falls back to one repeat and avoids the division.
        mesh->set_textureSize({1, R > 0 ? H / R : 1});
        mesh->Update();
    }
    if (kplIGui3dMeshText* t = m_base->text()) {
        t->set_containerSize(size);
        t->Update();
    }
    // the source row
    kplIGui3dItem* sources = ItemOf(m_sourcesList.get());
    float S = 0, sourcesY = 0, sourcesZ = z0 - 0.01f;
    if (sources) {
        sources->set_size({W, R, 0});
        SetLocal(sources, {(W - sources->size().x) * 0.5f, 0, sourcesZ});
        S = sources->size().y;
        sourcesY = Local(sources).y;
    }
    // the pad buttons
    for (kplIGui3dTavImageProController* b : {m_keyPadLeftButton.get(), m_keyPadRightButton.get()}) {
        kplIGui3dItem* item = ItemOf(b);
        if (!item) continue;
        item->set_size({R, R, 0});
        const float x = b == m_keyPadLeftButton.get() ? 0 : W - item->size().x;
        // Puts the button in the last row: H 1 and R 0.1 give y = -0.9, the left one at x = 0 and
        // the right one flush with the right edge.
        SetLocal(item, {x, -(H - R), kPadButtonZ});
        item->set_layer(body->layer());
        item->set_transparency(body->transparency());
        b->Update();
    }
    // the navigator
    kplIGui3dItem* nav = ItemOf(m_remoteController.get());
    if (nav) {
        const bool padButtons = m_keyPadLeftButton || m_keyPadRightButton;
        // The bottom row is kept free only if a pad button needs it. With H 1 and S and R both 0.1
        // the navigator is 0.8 high with pad buttons and 0.9 without, starting at y = -0.1.
        nav->set_size({W, padButtons ? H - S - R : H - S, 0});
        SetLocal(nav, {(W - nav->size().x) * 0.5f, sourcesY - S, z0 - 0.001f});
        m_remoteController->Update();
    }
    // the bottom bar
    if (kplIGui3dItem* bar = ItemOf(m_downButton.get())) {
        bar->set_size({W, R, 0});
        SetLocal(bar, {W - bar->size().x, -(H - R), kBottomBarZ});
        m_downButton->Update();
    }
    // the source buttons
    if (m_sourcesList && sources) {
        const std::vector<kplIGui3dBaseController*> buttons = m_sourcesList->children();
        // For a row 1 wide, four sources get 0.25 each and five get 0.2; eight also get 0.2, which
        // makes 1.6 and scrolls. This is a minimum, so a long caption can still widen its button.
        // An empty row skips the division.
        const float width = buttons.size() > kSourcesShared
                                ? sources->size().x / kSourcesShared
                                : (buttons.empty() ? 0 : sources->size().x / static_cast<float>(buttons.size()));
        for (kplIGui3dBaseController* c : buttons) {
            if (auto* b = dynamic_cast<kplIGui3dTavRemoteControlButtonProController*>(c)) b->set_minWidth(width);
            // Each button works out its final width in Update, so this has to precede the Reorder
            // that lines them up.
            c->Update();
        }
        m_sourcesList->Reorder(true);
        m_sourcesList->Update();
    }
    // the pads and the list
    for (kplIGui3dTavRemoteControlButtonMatrixProController* pad : {m_numericPadLeft.get(), m_numericPadRight.get()}) {
        kplIGui3dItem* item = ItemOf(pad);
        if (!item || !nav) continue;
        item->set_size(nav->size());
        SetLocal(item, Local(nav));
        item->set_layer(body->layer());
        item->set_transparency(body->transparency());
        pad->Update();
    }
    if (kplIGui3dItem* item = ItemOf(m_list.get()); item && nav) {
        item->set_size(nav->size());
        const engine::Vector3 p = Local(nav);
        SetLocal(item, {p.x, p.y, p.z - 0.001f});
        item->set_layer(body->layer());
        item->set_transparency(body->transparency());
        for (kplIGui3dBaseController* element : m_list->children()) {
            kplIGui3dItem* e = ItemOf(element);
            if (!e) continue;
            // An RGB row takes two row heights, any other element one: with R 0.1 that is 0.2
            // against 0.1. The heights are set before Reorder, which needs them to stack the rows.
            const bool colorLight = dynamic_cast<kplIGui3dTavRowRGBProController*>(element) != nullptr;
            e->set_size({item->size().x, colorLight ? 2 * R : R, 0});
        }
        m_list->Reorder(true);
        m_list->Update();
    }
    // the waiting bar
    if (m_feedbackBar && m_feedbackBarObject) {
        // A strip 0.005 wide and one row high at the left edge, placed 0.001 in front of the
        // source row so that the row does not cover it. It is kept laid out while hidden, ready to
        // be switched on.
        m_feedbackBar->set_size({0.005f, R, 0});
        m_feedbackBarObject->transform().set_localPosition({0, 0, sourcesZ - 0.001f});
        m_feedbackBar->Update();
    }
}

// Called by the Follow hook when the body's layer changes. Parts made later take the body's layer
// when they are created or at the next layout, so only those existing now have to be moved.
void kplGui3dTavRemoteControlProController::on_layer(int layer) {
    if (m_feedbackBarObject) m_feedbackBarObject->set_layer(layer);
    kplGui3dPanelParts::MoveToLayer(kplGui3dPanelParts::PartsOf(m_remoteController, m_sourcesList, m_downButton,
                                                                m_numericPadLeft, m_numericPadRight, m_keyPadLeftButton,
                                                                m_keyPadRightButton, m_list),
                                    layer);
}

void kplGui3dTavRemoteControlProController::on_transparency(float t) {
    kplGui3dPanelParts::SetTransparency(kplGui3dPanelParts::PartsOf(m_remoteController, m_sourcesList, m_numericPadLeft,
                                                                    m_numericPadRight, m_keyPadLeftButton,
                                                                    m_keyPadRightButton, m_list),
                                        t);
    // The bar's mesh is not among the controllers gathered by PartsOf, so it gets the value
    // itself, followed by its own Update.
    if (m_feedbackBar) {
        m_feedbackBar->set_transparency(t);
        m_feedbackBar->Update();
    }
}

/*
 * Gives GUI system tests a small set of recording widgets and a fixture that runs the real
 * start-up against them. Creator functions attach a component that holds a fake controller by
 * value, and return the component together with a pointer to that controller. Start fills the
 * creator slots and hooks first and then calls Init, so that the widgets Init asks for are these
 * fakes. Tests then read the public fields in which the fakes keep what was done to them, and
 * query the main selection manager for registered cameras. The slots, hooks and system state are
 * static, so SetUp and TearDown both reset them.
 */
#pragma once
// Pieces of the GUI system tests: the panels' widgets (button, image, message box, caret)
// and stand-ins for the later ones that the start-up makes (list with its scroll bar,
// drop-down row, log bar), installed in the factory's creator slots and the
// system's hooks, a drop-down field, and a fixture that starts the GUI system on a host.
#include "tests/toolkit/AppCreatorStandIns.h"
#include "tests/toolkit/CameraTestSupport.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dTavLogBarProController.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace toolkit_test {

// An item on the widget's own object (which carries the factory's collider).
class FakeWidgetBase : public virtual kplIGui3dBaseController {
public:
    // The collider is looked up on the object at this moment, so it has to be added before the
    // component whose OnCreate calls Build. MakeFakeWidget keeps that order; AddFake and its
    // siblings rely on the object arriving with its collider.
    void Build(engine::SceneObject* obj) { m_item.Init(obj, obj->GetComponent<engine::BoxCollider>(), this, 0); }
    // The interface hands out a mutable item from a const method, hence the cast. The result
    // points to a member, so it is never null, even before Build.
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    kplGui3dItem& it() { return m_item; }
    void Term() { m_item.Term(); }
    // Counts Update calls from construction on; compare against an earlier reading when only part
    // of a test matters.
    int updates = 0;

private:
    kplGui3dItem m_item;
};

// Setters discard their argument and getters return fixed values, so nothing written here can be
// read back. Only the item inherited from the base has real state.
class FakeScrollBar final : public FakeWidgetBase, public kplIGui3dScrollBarProController {
public:
    EScrollBarOrientation orientation() const override { return EScrollBarOrientation::RightVertical; }
    void set_orientation(EScrollBarOrientation) override {}
    float thickness() const override { return 0; }
    void set_thickness(float) override {}
    engine::Vector3 visibleArea() const override { return {}; }
    void set_visibleArea(const engine::Vector3&) override {}
    engine::Vector3 contentArea() const override { return {}; }
    void set_contentArea(const engine::Vector3&) override {}
    float position() const override { return 0; }
    void set_position(float) override {}
};

// Keeps rows in call order and stores the last value of the settings that tests look at. It does
// no layout or scrolling, and row pointers are borrowed: the list destroys row objects only in
// RemoveAllItems(true).
class FakeList final : public FakeWidgetBase, public kplIGui3dListProController {
public:
    void set_horizontal(bool h) override { horizontal_ = h; }
    kplIGui3dScrollBarProController* scrollBar() const override { return bar; }
    // The manager is null-checked so a list can also be used without a running system; then only
    // the camera pointer is kept.
    void AttachCropCamera(engine::Camera* camera) override {
        cropCamera = camera;
        // as the list does: its viewport takes taps through the main selection manager
        if (kplSelectionManager* m = kpl::Stage::Gui::System::mainCameraSelectionManager())
            m->kplRegisterViewport(camera);
    }
    // Both AddItem overloads append the pointer without checking for duplicates and drop the other
    // arguments, so GetItemUserData returns a default value whatever was passed here.
    void AddItem(kplIGui3dBaseController* row, const kpl::Value&, bool) override { rows.push_back(row); }
    // With bDestroy the rows' game objects are destroyed, otherwise the rows are merely forgotten
    // and stay with whoever made them. The vector is cleared either way, so no pointer to a
    // destroyed row remains.
    void RemoveAllItems(bool bDestroy) override {
        if (bDestroy)
            for (auto* r : rows)
                if (kplIGui3dItem* i = r->item()) engine::Destroy(i->gameObject());
        rows.clear();
        // Counts calls, not rows: clearing a list of three rows and then clearing it again gives
        // 2.
        ++removals;
    }
    void AlignContent(bool bBottom) override { alignedBottom = bBottom; }
    void ScrollToStart() override {}
    // Returns a copy, so a caller can walk it while adding or removing rows.
    std::vector<kplIGui3dBaseController*> children() const override { return rows; }
    kplGui3dListProEvenSelectionChanged& onSelectionChangedCallback() override { return selectionChanged; }
    // the rest does nothing here
    bool horizontal() const override { return horizontal_; }
    bool scrollable() const override { return true; }
    void set_scrollable(bool) override {}
    bool outline() const override { return true; }
    void set_outline(bool) override {}
    bool centerItems() const override { return false; }
    void set_centerItems(bool) override {}
    int count() const override { return static_cast<int>(rows.size()); }
    kplIGui3dMeshBorder* border() const override { return nullptr; }
    engine::Vector3 contentArea() const override { return {}; }
    // Hands the camera back and leaves null behind, so a second call in a row returns null.
    engine::Camera* DetachCropCamera() override { return std::exchange(cropCamera, nullptr); }
    void SetItemUserData(kplIGui3dBaseController*, const kpl::Value&) override {}
    kpl::Value GetItemUserData(kplIGui3dBaseController*) const override { return {}; }
    void AddItem(kplIGui3dBaseController* row, const engine::Vector2&, const kpl::Value&, bool) override {
        rows.push_back(row);
    }
    // Erases every entry equal to the row, so a row added twice disappears in one call. The row's
    // object is left alive.
    void RemoveItem(kplIGui3dBaseController* row, bool) override { std::erase(rows, row); }
    void Reorder(bool) override {}
    void ReorderFromContentSize() override {}
    kplGui3dListProEvenContentUpdate& onContentUpdateCallback() override { return contentUpdate; }

    FakeScrollBar* bar = nullptr;
    bool horizontal_ = true;
    engine::Camera* cropCamera = nullptr;
    std::vector<kplIGui3dBaseController*> rows;
    int removals = 0;
    bool alignedBottom = false;
    kplGui3dListProEvenSelectionChanged selectionChanged;
    kplGui3dListProEvenContentUpdate contentUpdate;
};

// The line flag starts true, so a test can tell that set_line(false) was called.
class FakeDropDownRow final : public FakeWidgetBase, public kplIGui3dDropDownItemProController {
public:
    kplIGui3dButtonProController* icon() const override { return iconButton; }
    void set_line(bool l) override { line = l; }
    kplIGui3dButtonProController* iconButton = nullptr;
    bool line = true;
};

// Overrides the base's null text so that a test can supply a label. The colours start at all
// zeros, which makes any other value proof that a setter ran.
class FakeLogBar final : public FakeWidgetBase, public kplIGui3dTavLogBarProController {
public:
    kplIGui3dMeshText* text() const override { return label; }
    engine::Color colorA() const override { return a; }
    void set_colorA(const engine::Color& c) override { a = c; }
    engine::Color colorB() const override { return b; }
    void set_colorB(const engine::Color& c) override { b = c; }
    bool isAnimated() const override { return animated; }
    void set_isAnimated(bool v) override { animated = v; }
    kplIGui3dMeshText* label = nullptr; // none unless a test gives it one
    engine::Color a{0, 0, 0, 0}, b{0, 0, 0, 0};
    bool animated = false;
};

// A component that owns one fake widget and builds it on its object.
template <class W>
class FakeWidgetComponent final : public engine::Component {
public:
    // Held by value, so pointers to it are valid only as long as this component lives.
    W m_controller;

protected:
    void OnCreate() override { m_controller.Build(sceneObject()); }
    void OnDestroy() override { m_controller.Term(); }
};

// A widget made the factory's way: an object with a 1 x 1 x 0 collider under `parent`.
template <class W>
FakeWidgetComponent<W>* MakeFakeWidget(const char* name, engine::Transform* parent) {
    // The collider must go on before the component, because Build fetches it. A null parent leaves
    // the object unparented. The component is returned rather than its controller, since a factory
    // Widget needs both.
    auto* obj = engine::SceneObject::Create(name);
    if (parent) obj->transform().SetParent(parent, false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    return obj->AddComponent<FakeWidgetComponent<W>>();
}

// Fits a factory creator slot: the object already exists and only the component is added. Both
// returned pointers refer to the same component.
template <class W>
kpl::Stage::Factory::Widget AddFake(engine::SceneObject& obj) {
    auto* c = obj.AddComponent<FakeWidgetComponent<W>>();
    return {c, &c->m_controller};
}

inline kpl::Stage::Factory::Widget AddFakeList(engine::SceneObject& obj) {
    auto* c = obj.AddComponent<FakeWidgetComponent<FakeList>>();
    // The bar gets its own child object under the list, so it has an item separate from the
    // list's.
    c->m_controller.bar = &MakeFakeWidget<FakeScrollBar>("scrollBar", &obj.transform())->m_controller;
    // Needs the bar's item to be built already, so it follows MakeFakeWidget. The list thus starts
    // with its scroll bar inactive.
    c->m_controller.bar->item()->set_isActive(false);
    return {c, &c->m_controller};
}

// A panel button made the factory's way under `parent`.
inline kplGui3dButtonProController* MakeButton(const char* name, engine::Transform* parent) {
    auto* obj = engine::SceneObject::Create(name);
    if (parent) obj->transform().SetParent(parent, false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    return &obj->AddComponent<kplGui3dButtonPro>()->controller();
}

// The icon is a real panel button, not a fake, so code that configures a row's icon runs against
// the actual controller.
inline kpl::Stage::Factory::Widget AddFakeRow(engine::SceneObject& obj) {
    auto* c = obj.AddComponent<FakeWidgetComponent<FakeDropDownRow>>();
    c->m_controller.iconButton = MakeButton("icon", &obj.transform());
    return {c, &c->m_controller};
}

// A drop-down field: its item is the field's box; entries as given.
class FakeDropDown final : public FakeWidgetBase, public kplIGui3dDropDownProController {
public:
    kplIGui3dButtonProController* icon() const override { return iconButton; }
    int countItems() const override { return static_cast<int>(entries.size()); }
    float maxTextLength() const override { return textLength; }
    // Uses at(), so a bad index throws std::out_of_range instead of reading past the end. A
    // negative index throws too: with nothing selected, GetItem(selectedItem()) becomes at(-1),
    // which converts to a huge unsigned value.
    kplGui3dDropDownProControllerItem GetItem(int index) const override { return entries.at(index); }
    kplGui3dDropDownProControllerEVisualItemsStyle eVisualItemsStyle() const override { return style; }
    // Stores the index without a range check and without raising the changed event; a test that
    // needs the event has to raise it itself.
    void set_selectedItem(int index) override { selected = index; }
    int selectedItem() const override { return selected; }
    void set_eVisualItemsStyle(kplGui3dDropDownProControllerEVisualItemsStyle s) override { style = s; }
    // Entry fields are ordered name, texture, transform, colour, unlike the parameters of the
    // longest overload, where colour comes second. Overloads without a colour use opaque white.
    void AddItem(const std::string& name) override { entries.push_back({name, nullptr, {}, {1, 1, 1, 1}}); }
    void AddItem(const std::string& name, const engine::Color& color) override {
        entries.push_back({name, nullptr, {}, color});
    }
    void AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& transform) override {
        entries.push_back({name, std::move(texture), transform, {1, 1, 1, 1}});
    }
    void AddItem(const std::string& name, const engine::Color& color, std::shared_ptr<engine::Texture2D> texture,
                 const engine::Vector4& transform) override {
        entries.push_back({name, std::move(texture), transform, color});
    }
    // The selected index is kept, so it can refer to an entry that is gone until it is set again.
    void ClearAllItems() override { entries.clear(); }
    kplIGui3dButtonProController* Arrow() const override { return nullptr; }
    kplGui3dDropDownProEvent& onSelectionChangedCallback() override { return changed; }
    bool keepText() const override { return true; }
    void set_keepText(bool) override {}
    bool keepIcon() const override { return true; }
    void set_keepIcon(bool) override {}
    bool centreText() const override { return false; }
    void set_centreText(bool) override {}

    kplIGui3dButtonProController* iconButton = nullptr;
    std::vector<kplGui3dDropDownProControllerItem> entries;
    float textLength = 0;
    kplGui3dDropDownProControllerEVisualItemsStyle style = kplGui3dDropDownProControllerEVisualItemsStyle::TavClassic;
    // -1 means no selection; the first entry is 0.
    int selected = -1;
    kplGui3dDropDownProEvent changed;
};

// A host component for the start-up.
class SystemHost final : public engine::Component {};

// A world with a 1080 x 1920 screen and fresh GUI-system state; Start installs the
// stand-in widgets (unless told not to) and runs Init on a new host.
class SystemTest : public CameraTest {
protected:
    // The base fixture comes first, then the static state is cleared, so a test doesn't depend on
    // what ran before it.
    void SetUp() override {
        CameraTest::SetUp();
        kpl::Stage::kplSystem::ResetStatic();
        kplHIDManager::ResetStatic();
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
    }
    // Runs even if the test never called Start. Hooks are emptied first, then Term runs while the
    // base fixture is still up. The static resets come last, so anything the earlier steps leave
    // in that state is wiped as well.
    void TearDown() override {
        UninstallAppCreatorStandIns();
        kpl::Stage::Gui::System::SetTextFieldLookup({});
        kpl::Stage::Gui::System::InstallLogBarCreator({});
        kpl::Stage::Gui::System::Term();
        CameraTest::TearDown();
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
        kpl::Stage::kplSystem::ResetStatic();
        kplHIDManager::ResetStatic();
    }

    // The panels' own widgets, and stand-ins for those of the later panels.
    static void InstallWidgets() {
        using kpl::Stage::Factory;
        // Runs before Init, which asks for widgets through these creators. List and row creators
        // receive a prepared object, while the log bar hook receives only a parent, so its lambda
        // has to make the object and collider itself.
        kplGui3dPanels::InstallCreators();
        InstallAppCreatorStandIns();
        Factory::InstallCreator("CreateList", AddFakeList);
        Factory::InstallCreator("CreateDropDownItem", AddFakeRow);
        kpl::Stage::Gui::System::InstallLogBarCreator([](engine::Transform* parent) {
            auto* c = MakeFakeWidget<FakeLogBar>("kpl.Stage.LogBar", parent);
            return kpl::Stage::Factory::Widget{c, &c->m_controller};
        });
    }

    // `desktop` false starts the touch-screen input (the on-screen keyboard); the skin is
    // the one of `skinEdition`.
    void Start(int fx, bool widgets = true, bool desktop = true) {
        // Passing false for widgets leaves the creator slots as the test set them, which after
        // SetUp means cleared unless it installed its own.
        if (widgets) InstallWidgets();
        hostObject = engine::SceneObject::Create("host");
        host = hostObject->AddComponent<SystemHost>();
        kpl::Stage::Gui::System::Init(host, 60, desktop, skinEdition, fx);
    }

    // Returns a reference to the live state, so a write through it changes the running system.
    static kpl::Stage::Gui::System::Fields& F() { return kpl::Stage::Gui::System::fields(); }
    // Yields null when the controller is of another type, so it doubles as a type check. A dynamic
    // cast is required because the base is inherited virtually, which static_cast cannot undo.
    template <class W>
    static W* As(kplIGui3dBaseController* c) {
        return dynamic_cast<W*>(c);
    }
    // Dereferences the main selection manager unchecked, so call it only while the system is
    // started. The list is held in a local so that begin and end come from the same container.
    static bool Registered(engine::Camera* camera) {
        auto v = kpl::Stage::Gui::System::mainCameraSelectionManager()->registeredViewports();
        return std::find(v.begin(), v.end(), camera) != v.end();
    }
    // Tells a double registration from a single one: with cameras A, B, A registered it returns 2
    // for A, where Registered just says true. An unknown camera gives 0.
    static int RegisteredCount(engine::Camera* camera) {
        auto v = kpl::Stage::Gui::System::mainCameraSelectionManager()->registeredViewports();
        return static_cast<int>(std::count(v.begin(), v.end(), camera));
    }

    // Both pointers stay null until Start has run.
    engine::SceneObject* hostObject = nullptr;
    SystemHost* host = nullptr;
    kplEGui3dSkinPro skinEdition = kplEGui3dSkinPro::Tav; // a fixture may set it before Start
};

} // namespace toolkit_test

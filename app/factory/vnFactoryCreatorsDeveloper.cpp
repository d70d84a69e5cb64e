// The 360-degree view and the developer routines of the widget factory: widgets of the
// toolkit made to try them out, without a caller in the app.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "core/Console.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshOctahedron.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImage360ProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dNumericPadProController.h"
#include "toolkit/core/kplIGui3dPerspectiveCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/panels/MyItem.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <array>
#include <functional>
#include <string>

namespace {

using F = vnFactoryFrame;
// Kept as the enum type here, because AlignToScreen takes the mode itself and not an int.
constexpr kplAlignUtility::EMode Center = kplAlignUtility::EMode::Center;

// The page buttons of create_tab follow the carousel's slot record.
using Pages = std::array<kplIGui3dButtonProController*, 2>;

// Shows on each button which tab its slot holds. An index of -1 marks an empty slot: for indices
// {2, -1} the first button reads "C 2" and is active, while the second is named "C -1" and is
// switched off. Call it before PlacePages, which reads the active state set here.
void DressPages(const Pages& pages, const std::array<int, 2>& indices, const std::array<float, 2>& deltas) {
    for (std::size_t k = 0; k < pages.size(); ++k) {
        kplIGui3dItem* item = pages[k]->item();
        const std::string name = "C " + std::to_string(indices[k]);
        pages[k]->set_label(name);
        item->set_name(name);
        item->set_isActive(indices[k] != -1);
        // The slot's delta is used directly as the transparency, so a page fades as the carousel
        // turns.
        item->set_transparency(deltas[k]);
    }
}

// Moves each button to its slot's x position and rotation. The y and z values are taken from the
// button itself, so the depth offset given in create_tab survives every move.
void PlacePages(const Pages& pages, const std::array<float, 2>& positions,
                const std::array<engine::Quaternion, 2>& rotations, float seconds) {
    for (std::size_t k = 0; k < pages.size(); ++k) {
        kplIGui3dItem* item = pages[k]->item();
        engine::Transform* t = item->transform();
        const engine::Vector3 p = t->position();
        const engine::Vector3 target{positions[k], p.y, p.z};
        // Only a visible page is animated. A page that is switched off jumps to its target even
        // when seconds is above 0, so it is already in place when it is next shown.
        if (seconds > 0 && item->isActive()) {
            item->TranslateInTime(target, seconds);
            item->RotateInTime(rotations[k], seconds);
        } else {
            t->set_position(target);
            t->set_rotation(rotations[k]);
        }
    }
}

} // namespace

// Makes the 360-degree image and centres its mesh on the perspective camera, so that the viewer
// stands in the middle of the picture.
kplControllerRef<kplIGui3dImage360ProController> vnFactoryCreators::Create360Image() {
    F::Host();
    kplControllerRef<kplIGui3dImage360ProController> view = kpl::Stage::Gui::System::CreateImage360Ref();
    kplIGui3dImage360ProController* image = view.get();
    kplGui3dMeshOctahedron* mesh = image ? image->mesh() : nullptr;
    // The code after this check uses the mesh and its object without testing them again, so it
    // depends on Fail not returning.
    if (!mesh || !mesh->gameObject()) F::Fail("Create360Image: the toolkit made no 360-degree image");
    mesh->set_radius(-20);
    mesh->set_subdivisions(6);
    engine::SceneObject* obj = mesh->gameObject();
    // The object goes on the perspective layer, to match the camera whose position it takes below.
    obj->set_layer(kpl::Stage::Gui::System::perspectiveLayerID());
    // The position is copied once and does not follow later camera moves. Without a perspective
    // camera the mesh stays where the toolkit put it.
    if (kplIGui3dPerspectiveCameraProController* perspective = kpl::Stage::Gui::System::perspectiveCamera())
        if (engine::Camera* camera = perspective->camera())
            obj->transform().set_position(camera->sceneObject()->transform().position());
    image->Update();
    return view;
}

// Builds a rotating carousel with three tabs and two buttons that act as its pages. The carousel
// reports the state of two slots through its callbacks, and DressPages and PlacePages carry that
// state over to the buttons.
kplControllerRef<kplIGui3dTabProController> vnFactoryCreators::create_tab() {
    F::Host();
    kplControllerRef<kplIGui3dTabProController> ref = kpl::Stage::Gui::System::CreateTabRef();
    kplIGui3dTabProController* tab = ref.get();
    if (!tab || !tab->item()) F::Fail("create_tab: the toolkit made no tab carousel");
    kplIGui3dItem* item = tab->item();
    tab->set_mode(kplGui3dTabProControllerEMode::Rotate);
    item->set_size({F::AppWidth(), 0.5f, 0});
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(engine::Color(0, 0, 1, 1));
    item->AlignToScreen(Center);
    for (const char* name : {"0", "1", "2"}) tab->AddTab(name);

    // Two buttons serve all three tabs, because the callbacks describe two slots at a time and the
    // buttons are relabelled as the tabs pass.
    Pages pages{};
    for (kplIGui3dButtonProController*& page : pages) {
        page = kpl::Stage::Gui::System::CreateButton();
        if (!page || !page->item()) F::Fail("create_tab: the toolkit made no button");
        engine::Transform* t = page->item()->transform();
        const engine::Vector3 at = item->transform()->position();
        // The button takes the carousel's position, moved by 0.005 along z so that the two do not
        // lie in the same plane. This is done before the button is made a child of the carousel.
        t->set_position({at.x, at.y, at.z - 0.005f});
        page->item()->set_size(tab->visibleSize());
        t->SetParent(item->transform(), true);
    }

    tab->onChangedCallback() += [](kplIGui3dTabProController* sender) {
        kpl::Console::WriteLine("Current Tab: " + std::to_string(sender->currentID()));
    };
    // The array is captured by value because the callbacks outlive this method. What is copied are
    // plain pointers, so the buttons must exist for as long as the carousel can call back.
    const auto follow = [pages](kplIGui3dTabProController*, const std::array<int, 2>& indices,
                                const std::array<float, 2>& deltas, const std::array<float, 2>& positions,
                                const std::array<engine::Quaternion, 2>& rotations) {
        DressPages(pages, indices, deltas);
        // Zero seconds makes the pages stick to the drag without any delay.
        PlacePages(pages, positions, rotations, 0);
    };
    tab->onInteractStartCallback() += follow;
    tab->onInteractCallback() += follow;
    // Once the drag ends, the visible pages glide to their final places over half a second instead
    // of jumping.
    tab->onInteractEndCallback() +=
        [pages](kplIGui3dTabProController*, const std::array<int, 2>& indices, const std::array<float, 2>& deltas,
                const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>& rotations) {
            DressPages(pages, indices, deltas);
            PlacePages(pages, positions, rotations, 0.5f);
        };
    // The tab is chosen after the callbacks are attached, so a change reported from here on
    // reaches them.
    tab->set_currentID(3);
    tab->Update();
    item->AlignToScreen(Center);
    item->Show(true, true, 0, true);
    return ref;
}

// Makes a centred numeric pad that writes each number to the console. The handler reads the number
// from the sender it is given, so it captures nothing and depends on no local of this method.
kplControllerRef<kplIGui3dNumericPadProController> vnFactoryCreators::create_numeric_pad() {
    F::Host();
    kplControllerRef<kplIGui3dNumericPadProController> ref = kpl::Stage::Gui::System::CreateNumbericPadRef();
    kplIGui3dNumericPadProController* pad = ref.get();
    if (!pad || !pad->item()) F::Fail("create_numeric_pad: the toolkit made no numeric pad");
    pad->onNumberCallback() +=
        [](kplIGui3dNumericPadProController* sender) { kpl::Console::WriteLine(std::to_string(sender->lastNumber())); };
    pad->item()->set_size({1, 1, 0});
    pad->item()->AlignToScreen(Center);
    pad->Update();
    return ref;
}

kplControllerRef<kplIGui3dDaysProController> vnFactoryCreators::create_days() {
    F::Host();
    kplControllerRef<kplIGui3dDaysProController> ref = kpl::Stage::Gui::System::CreateDaysRef();
    kplIGui3dDaysProController* days = ref.get();
    if (!days || !days->item()) F::Fail("create_days: the toolkit made no week-days selector");
    // Attached before the options and the mask are set, so a change raised by those calls is
    // written out as well.
    days->onChangeCallback() += [](kplIGui3dDaysProController* sender) {
        kpl::Console::WriteLine("Mask " + std::to_string(sender->maskDays()));
    };
    days->set_toggle(true);
    days->set_alwaysOneSelected(true);
    // 74 is 64 + 8 + 2, so bits 1, 3 and 6 are set and the selector starts with three days chosen.
    days->set_maskDays(74);
    days->item()->set_size({1, 0.2f, 0});
    days->item()->AlignToScreen(Center);
    days->Update();
    return ref;
}

// Adds the sample component to a bare toolkit object, instead of asking the toolkit for a finished
// widget as the other routines here do.
kplControllerRef<IMyItemController> vnFactoryCreators::create_myitem() {
    F::Host();
    engine::SceneObject* obj = kpl::Stage::Gui::System::CreateObject();
    if (!obj) F::Fail("create_myitem: the toolkit made no object");
    MyItem* component = obj->AddComponent<MyItem>();
    IMyItemController* row = component->kplController();
    // A controller without an item means that the row was not built, and everything below works on
    // that item.
    if (!row->item()) F::Fail("create_myitem: the sample row could not be built");
    row->set_label("Tav Row");
    kplIGui3dItem* item = row->item();
    item->set_isDraggable(true);
    item->set_size({1.5f, 0.15f, 0});
    item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    item->AlignToScreen(Center);
    // The ref is put together by hand from the controller and the component that owns it, since no
    // toolkit call supplied one.
    return {row, component};
}

// Fills a pop-up list with thirty rows: ten pulse, ten lock and ten slider rows, in that order. It
// starts from vnFactory::CreatePopUp, so the pop-up creator has to be installed first, and so do
// those of the three row kinds.
kplControllerRef<kplIGui3dTavPopUpProController> vnFactoryCreators::createPopUpListClassic() {
    kplControllerRef<kplIGui3dTavPopUpProController> ref = vnFactory::CreatePopUp();
    kplIGui3dTavPopUpProController* popUp = ref.get();
    kplIGui3dListProController* list = popUp->list();
    if (!list) F::Fail("createPopUpListClassic: the pop-up has no list");
    popUp->set_oneItem(false);
    list->set_scrollable(true);
    list->set_horizontal(false);
    // Read once from the pop-up and given to every row, so the rows are as wide as the pop-up is
    // at this moment.
    const float width = popUp->item()->size().x;
    const float r = F::RowHeight();
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    using Make = std::function<kplIGui3dBaseController*(const std::string&)>;
    // The three creators return different ref types; wrapping them as functions that return the
    // base controller lets one loop handle them all. The temporary ref ends inside each wrapper,
    // so the plain pointer is relied on to stay valid without it.
    const Make groups[] = {
        [](const std::string& name) { return vnFactory::CreatePulse(name).get(); },
        [](const std::string& name) { return vnFactory::CreateLock(name).get(); },
        [](const std::string& name) { return vnFactory::CreateSlider(name).get(); },
    };
    // Lives until the method returns, so it spans all thirty AddItem calls.
    kplListItemsBatch batch(list);
    for (const Make& make : groups) {
        for (int i = 0; i < 10; ++i) {
            // The names restart at "0" for each group, so every name occurs three times in the
            // list.
            kplIGui3dBaseController* row = make(std::to_string(i));
            kplIGui3dItem* item = row->item();
            item->set_size({width, r, 0});
            // The background is changed only when there is both a mesh and a skin; otherwise the
            // row keeps its own look.
            if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
                mesh->set_texture(skin->tavBackgroundTexture());
                mesh->set_color(skin->tavBackgroundColorB());
            }
            row->Update();
            list->AddItem(row, kpl::Value{}, false);
        }
    }
    return ref;
}

// Makes an image that fills the app area and keeps its proportions by letter-boxing. No stream is
// opened in this method; it only prepares the image and hands it out.
kplControllerRef<kplIGui3dImageProController> vnFactoryCreators::TestStreamingRTSP() {
    F::Host();
    kplControllerRef<kplIGui3dImageProController> ref = kpl::Stage::Gui::System::CreateImageRef();
    kplIGui3dImageProController* image = ref.get();
    if (!image || !image->item()) F::Fail("TestStreamingRTSP: the toolkit made no image");
    kplIGui3dItem* item = image->item();
    item->set_size(F::AppArea());
    item->AlignToScreen(F::AppAlignment());
    if (kplIGui3dMeshText* text = image->text()) text->Update();
    image->set_letterBox(true);
    // The two values passed in are ignored, and the area and the alignment are asked of the frame
    // again. The size comes before the alignment, as in the first layout above. The handler holds
    // a plain pointer to the very item whose callback it is attached to.
    item->onScreenChangedCallback() += [item](float, float) {
        item->set_size(F::AppArea());
        item->AlignToScreen(F::AppAlignment());
    };
    return ref;
}

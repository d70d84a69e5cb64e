#pragma once
// Pieces of the scene-chrome tests: the list-container test frame with vnFactory's user
// row slot filled with the real user row, made the factory's way (a row, centred, row
// text, named).
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowUserPro.h"

#include <string>
#include <vector>

namespace containers_test {

inline kplControllerRef<kplIGui3dTavRowUserProController> MakeUserRow(const std::string& name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    kplGui3dPanelParts::Collider(*obj);
    auto* shell = obj->AddComponent<kplGui3dTavRowUserPro>();
    kplIGui3dTavRowUserProController* row = shell->kplController();
    kplIGui3dItem* item = row->item();
    const float r = vnUtility::CalculateHeightRow(0);
    item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    item->set_size({vnScreen::AppWidth() - 0.75f * r, r, 0});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    if (kplIGui3dMeshText* text = row->text()) {
        text->set_fontSize(0.3f * r);
        text->set_offset({0.25f * r, 0, 0});
    }
    row->Update();
    item->set_name(name);
    return {row, shell};
}

class ChromeTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        vnFactory::InstallCreateRowUser(&MakeUserRow);
    }
    void TearDown() override {
        vnFactory::InstallCreateRowUser({});
        ContainersTest::TearDown();
    }
    // The rows of a list, as user rows, in list order.
    static std::vector<kplIGui3dTavRowUserProController*> UserRows(const kplIGui3dListProController& list) {
        std::vector<kplIGui3dTavRowUserProController*> rows;
        for (kplIGui3dBaseController* c : list.children())
            rows.push_back(dynamic_cast<kplIGui3dTavRowUserProController*>(c));
        return rows;
    }
    static engine::Color32 MeshColor(const kplIGui3dBaseController& widget) {
        return engine::Color32(widget.item()->mesh()->color());
    }
    static engine::Color32 SkinA() { return engine::Color32(Skin().tavBackgroundColorA()); }
    static engine::Color32 SkinB() { return engine::Color32(Skin().tavBackgroundColorB()); }
};

} // namespace containers_test

#pragma once
// The login forms on a started GUI system with the panels, the classic widgets and the
// fake device camera: the connection list made by its classic creator and placed over
// the whole 1 x 2 view, rows added by name, and the parts of a row to tap.
#include "tests/toolkit/ClassicTestSupport.h"
#include "tests/toolkit/video/CameraViewsTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/classic/kplIGui3dBarController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/login/kplGui3dLogin2.h"
#include "toolkit/login/kplGui3dLogin2ItemController.h"
#include "toolkit/login/kplGui3dLogin2ItemViewController.h"
#include "toolkit/login/kplLogin2ItemProperties.h"

#include <memory>
#include <string>

namespace toolkit_test {

class LoginFormsTest : public CameraViewsFixture<ClassicTest> {
protected:
    // A connection list over the view, 1 wide and 2 high.
    static kplGui3dLogin2Controller& MakeList(float width = 1, float height = 2) {
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3d("Create3dLogin2");
        auto& list = static_cast<kplGui3dLogin2*>(w.component)->controller();
        Place(*list.item(), -width / 2, 1, width, height);
        list.Update();
        return list;
    }
    static std::shared_ptr<kplLogin2ItemProperties> Record(const std::string& name, const std::string& host = "h",
                                                           const std::string& user = "u",
                                                           const std::string& password = "p") {
        auto p = std::make_shared<kplLogin2ItemProperties>();
        p->name = name;
        p->host = host;
        p->user = user;
        p->password = password;
        return p;
    }
    static kplGui3dLogin2ItemController& Row(kplIGui3dLogin2ItemController* row) {
        return *dynamic_cast<kplGui3dLogin2ItemController*>(row);
    }
    static kplGui3dLogin2ItemViewController& Editor(kplGui3dLogin2Controller& list) {
        return *dynamic_cast<kplGui3dLogin2ItemViewController*>(list.sharedItemView());
    }
    static float BarX(kplIGui3dLogin2ItemController* row) {
        return row->slideItem()->item()->transform()->localPosition().x;
    }
    // A press on `item`'s middle, moved `dx` pixels sideways over four frames and released.
    void Drag(const kplIGui3dItem& item, int dx) {
        const engine::Vector3 p = MainCamera().WorldToScreenPoint(item.bounds().center());
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        std::string script = "1 mouse move " + std::to_string(x) + " " + std::to_string(y) + "\n" + "2 mouse down 0 " +
                             std::to_string(x) + " " + std::to_string(y) + "\n";
        for (int i = 1; i <= 4; ++i)
            script += std::to_string(2 + i) + " mouse move " + std::to_string(x + dx * i / 4) + " " +
                      std::to_string(y) + "\n";
        script += "7 mouse up 0 " + std::to_string(x + dx) + " " + std::to_string(y) + "\n";
        Play(script, 9);
    }
};

} // namespace toolkit_test

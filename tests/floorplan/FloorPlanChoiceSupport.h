#pragma once
// Pieces of the tests of the floor-plan widgets with a choice box: the bytes the widget
// wrote, presses and releases on a widget's icon, the buttons of its box and whether the
// box and the modal region are up.
#include "tests/floorplan/WidgetTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/classic/kplGui3dButton.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"

#include <string>
#include <vector>

namespace floorplan_test {

class ChoiceWidgetTest : public WidgetTest {
protected:
    // The byte values written, in order.
    std::vector<int> Written() const {
        std::vector<int> out;
        for (const auto& s : client.session->commands.sent)
            if (s.operation == "Byte") out.push_back(s.byteValue);
        return out;
    }
    // The pixel of the middle of an item's area, whether its mesh is drawn or not.
    static std::string At(const kplIGui3dItem& item) {
        const engine::Vector3 p = item.transform()->position(), s = item.size();
        return Px(engine::Vector3{p.x + s.x / 2, p.y - s.y / 2, p.z});
    }
    void Press(const kplIGui3dItem& item) {
        Play((desktop ? "1 mouse down 0 " : "1 touch began 0 ") + At(item) + "\n", 2);
    }
    void Release(const kplIGui3dItem& item) {
        Play((desktop ? "1 mouse up 0 " : "1 touch ended 0 ") + At(item) + "\n", 2);
    }
    void Tap(const kplIGui3dItem& item) { Play(std::string(desktop ? "1 click " : "1 tap ") + At(item) + "\n", 4); }
    // A click beside every widget: on the modal region while one is up.
    void ClickOutside() { Play(desktop ? "1 click 8 8\n" : "1 tap 8 8\n", 4); }

    // The buttons of a box, in their order.
    static std::vector<kplIGui3dButtonController*> Buttons(kplIGui3dButtonsBoxController& box) {
        std::vector<kplIGui3dButtonController*> out;
        engine::Transform* t = box.item()->transform();
        for (std::size_t i = 0; i < t->childCount(); ++i)
            // the plate behind the selected button is no button of the box
            if (auto* b = t->GetChild(i)->sceneObject().GetComponent<kplGui3dButton>();
                b && t->GetChild(i)->sceneObject().name() != "_selectedMark")
                out.push_back(b->kplController());
        return out;
    }
    static bool Open(kplIGui3dButtonsBoxController& box) {
        return box.item()->isActive() && box.item()->gameObject()->activeInHierarchy();
    }
    static bool RegionShown() {
        kplIGui3dBaseController* r = kplGui3dSystem::modalRegion();
        return r && r->item() && r->item()->gameObject()->activeInHierarchy();
    }
    static float Highlight(kplIGui3dButtonController& b) { return b.item()->mesh()->alphaColor().a; }

    // Four icons, coloured apart (red, green, blue, yellow).
    static std::vector<Icon> FourIcons() {
        return {Icon{{1, 0, 0, 1}, true}, Icon{{0, 1, 0, 1}, true}, Icon{{0, 0, 1, 1}, true}, Icon{{1, 1, 0, 1}, true}};
    }
};

} // namespace floorplan_test

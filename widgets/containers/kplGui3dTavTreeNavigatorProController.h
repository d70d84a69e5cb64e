#pragma once
// kplGui3dTavTreeNavigatorProController: a panel that shows the children of one tree node
// as a scrolling list of user rows, named and labelled after the children, their
// backgrounds alternating tavBackgroundColorA and tavBackgroundColorB from the first row
// at every layout. A child with children of its own (a branch) shows the sub-menu arrow
// and, when it has icons, its first icon; tapping it shows its children in place
// (currentNode moves down). Tapping a child without children (a leaf) raises
// onElementClicked with it, unless its row is disabled: a row is disabled when the
// child's kind is not drawn in the interface layer given to setTree (never for None).
// A disabled branch still opens. The navigator keeps no path: its owner goes up by
// calling setTree with the parent of currentNode.
//
// The layout runs on Update, on a size or screen change and at the end of every setTree
// that showed rows. Built by onAwake (from its shell, kplGui3dTavTreeNavigatorPro); main
// thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/containers/kplIGui3dTavTreeNavigatorProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplIGui3dTavRowUserProController;

class kplGui3dTavTreeNavigatorProController final : public kplIGui3dTavTreeNavigatorProController {
public:
    kplGui3dTavTreeNavigatorProController();
    ~kplGui3dTavTreeNavigatorProController() override;
    kplGui3dTavTreeNavigatorProController(const kplGui3dTavTreeNavigatorProController&) = delete;
    kplGui3dTavTreeNavigatorProController& operator=(const kplGui3dTavTreeNavigatorProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void setTree(kpl::Tree* tree, kpl::Stage::ResourcesManager* resources,
                 vnUtility::EInterfaceLayer interfaceLayer) override;
    kpl::Tree* currentNode() const override { return m_currentNode; }
    kplIGui3dTavTreeNavigatorProEvent& onElementClicked() override { return m_onElementClicked; }
    void set_onElementClicked(const kplIGui3dTavTreeNavigatorProEvent& handler) override {
        m_onElementClicked = handler;
    }

    // The list of rows, for the library's own code and tests.
    kplIGui3dListProController* list() const { return m_list.get(); }

private:
    // What one build of the rows was given, for the taps on those rows.
    struct Build {
        kpl::Tree* node = nullptr;
        kpl::Stage::ResourcesManager* resources = nullptr;
        vnUtility::EInterfaceLayer layer = vnUtility::EInterfaceLayer::None;
    };

    void update_presentation();
    void on_branch(const Build& build, kplIGui3dTavRowUserProController* row);
    void on_leaf(const Build& build, kplIGui3dTavRowUserProController* row);
    static kpl::Tree* child_of(const Build& build, const kplIGui3dTavRowUserProController* row);

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dListProController> m_list;
    float m_zHeight = 0;
    kpl::Tree* m_currentNode = nullptr;
    kplIGui3dTavTreeNavigatorProEvent m_onElementClicked;
};

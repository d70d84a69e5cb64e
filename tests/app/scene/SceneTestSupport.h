#pragma once
// Pieces of the scene-controller tests: stand-ins for the widgets that are not built yet
// (an icon tile behind the icon widget's interface, an error row behind the error row's)
// installed in the widget factory, and scene nodes made in code.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/base/vnFactory.h"
#include "app/factory/vnFactoryCreators.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <memory>
#include <string>
#include <vector>

namespace scene_test {

// A panel button behind the icon widget's interface; it keeps what it is given.
class StandInIcon final : public kplIGui3dTavIconProController {
public:
    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight(); }
    void Update() override { m_base.Update(); }
    void set_icon(std::shared_ptr<IconModel> icon) override { record = std::move(icon); }
    int iconID() const override { return m_iconID; }
    void set_iconID(int id) override { m_iconID = id; }
    void set_isSelectable(bool v) override { selectable = v; }
    void set_isMainBarMapIcon(bool v) override { mainBarMapIcon = v; }
    void set_isTabBarMapIcon(bool v) override { tabBarMapIcon = v; }
    void set_isScenario(bool v) override { scenario = v; }
    void set_withoutBackgroud(bool v) override { withoutBackground = v; }
    bool isLogoutIcon() const override { return logoutIcon; }
    bool isTimerMode() const override { return false; }
    void setIconState(bool on) override { state = on; }
    kplIGui3dButtonProController* content() const override { return nullptr; }
    void set_withoutText(bool) override {}
    void set_fontSize(float) override {}
    void set_iconScale(engine::Vector2) override {}
    void set_isAddButton(bool) override {}

    kplGui3dButtonProController m_base;
    std::shared_ptr<IconModel> record;
    bool state = false;
    int m_iconID = -7;
    bool selectable = true, mainBarMapIcon = false, tabBarMapIcon = false, scenario = false;
    bool withoutBackground = false, logoutIcon = false;
};

class StandInIconTile final : public engine::Component {
public:
    StandInIcon controller;

protected:
    void OnCreate() override { controller.m_base.onAwake(this); }
    void OnDestroy() override { controller.m_base.onDestroy(); }
};

inline kpl::Stage::Factory::Widget AddStandInIconTile(engine::SceneObject& obj) {
    auto* tile = obj.AddComponent<StandInIconTile>();
    return {tile, &tile->controller};
}

// A panel button behind the error row's interface, (W, R), named "errorRow".
class StandInErrorRow final : public kplIGui3dTavErrorRowProController {
public:
    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight(); }
    void Update() override { m_base.Update(); }
    kplGui3dButtonProController m_base;
};

class StandInErrorRowTile final : public engine::Component {
public:
    StandInErrorRow controller;

protected:
    void OnCreate() override { controller.m_base.onAwake(this); }
    void OnDestroy() override { controller.m_base.onDestroy(); }
};

inline kplControllerRef<kplIGui3dTavErrorRowProController> CreateStandInErrorRow() {
    engine::SceneObject* obj =
        kpl::Stage::Factory::CreateObject(kpl::Stage::Gui::System::transform(), kpl::Stage::Gui::System::mainLayerID());
    auto* tile = obj->AddComponent<StandInErrorRowTile>();
    tile->controller.item()->set_name("errorRow");
    return {&tile->controller, tile};
}

// Nodes made in code under one scene.
class Project {
public:
    using SceneGraph = kpl::Ruvo::SceneGraph;

    Project() { scene.name = "home"; }

    template <class Kind = SceneGraph::Group>
    Kind* Add(SceneGraph::Base* parent, const std::string& name, int uiLevel, int icons = 1) {
        auto node = std::make_unique<Kind>(&scene);
        Kind* raw = node.get();
        raw->name = name;
        raw->reference = std::to_string(++m_nextReference);
        raw->uiLevel = uiLevel;
        for (int i = 0; i < icons; ++i) {
            SceneGraph::Icon icon;
            icon.srcId = "sheet";
            icon.textureTransform.size[0] = icon.textureTransform.size[1] = 0.25f;
            raw->icons.push_back(icon);
        }
        (parent ? parent : &scene)->AddChild(std::move(node));
        return raw;
    }

    SceneGraph::Scene scene;

private:
    int m_nextReference = 100;
};

} // namespace scene_test

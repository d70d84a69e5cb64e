#pragma once
// Pieces of the scene-controller tests: scene nodes made in code.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "tests/support/TestServerValues.h"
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

// The server's answer to every node from `root` down: a Response frame without a value,
// which ends each node's wait for its first answer and leaves its value as it is. A page
// built after it shows its values at rest, without the waiting look.
inline void AnswerEveryNode(kpl::Ruvo::SceneGraph::Base& root) {
    kpl::Ruvo::Frame answer;
    answer.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    // the scene itself routes frames by reference; its nodes take them
    if (!dynamic_cast<kpl::Ruvo::SceneGraph::Scene*>(&root)) root.SetValue(answer);
    for (auto* child : root.children())
        if (auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Base*>(child)) AnswerEveryNode(*node);
}

// The same, then each component of the project's JSON answered with the value a server
// would hold for its kind (a light off, a lamp at half, a room at 21 °C): a page built after
// it shows a building in use, not every value at its minimum.
inline void AnswerEveryNode(kpl::Ruvo::SceneGraph::Scene& scene, const std::string& projectJson) {
    AnswerEveryNode(scene);
    for (const auto& [parameter, frame] : tavtest::PlausibleValues(projectJson)) scene.SetValue(frame);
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

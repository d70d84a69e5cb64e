// The interface editor's seam: opening goes to the installed editor (or logs), and the
// remove handler takes the node out of the tree while its scene keeps the object.
#include "controllers/editing/vnEditUI.h"

#include "scene/SceneGraphAll.h"
#include "services/vnISceneController.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using SG = kpl::Ruvo::SceneGraph;

class CountingSceneController final : public vnISceneController {
public:
    SG::Favorites* currentFavoriteNode() const override { return nullptr; }
    void AddFavoriteToCurrentNode(SG::Base*) override {}
    void RefreshCurrentNode() override { ++refreshes; }
    int refreshes = 0;
};

class EditUISeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        group = static_cast<SG::Base*>(scene.AddChild(std::make_unique<SG::Group>(&scene)));
        lamp = static_cast<SG::Base*>(group->AddChild(std::make_unique<SG::Switch>(&scene)));
    }
    void TearDown() override { vnEditUI::InstallOpener({}); }

    SG::Scene scene;
    SG::Base* group = nullptr;
    SG::Base* lamp = nullptr;
    CountingSceneController sceneController;
};

TEST_F(EditUISeamTest, OpenGoesToTheInstalledEditorOrLogs) {
    tavtest::LogCapture log;
    vnEditUI::Open(lamp, nullptr, true, &sceneController);
    EXPECT_EQ(log.Count("interface editor: none installed"), 1u);

    int opened = 0;
    vnEditUI::InstallOpener([&](SG::Base* node, kplIGui3dBaseController*, bool removable, vnISceneController* sc) {
        ++opened;
        EXPECT_EQ(node, lamp);
        EXPECT_FALSE(removable);
        EXPECT_EQ(sc, &sceneController);
    });
    vnEditUI::Open(lamp, nullptr, false, &sceneController);
    vnEditUI::Open(nullptr, nullptr, true, &sceneController);
    EXPECT_EQ(opened, 1);
}

TEST_F(EditUISeamTest, RemoveDetachesTheNodeAndTheSceneKeepsIt) {
    ASSERT_TRUE(vnEditUI::RemoveNode(lamp, &sceneController));
    EXPECT_EQ(group->ChildCount(), 0u);
    EXPECT_EQ(lamp->parent(), nullptr);
    EXPECT_TRUE(scene.Owns(lamp));
    EXPECT_EQ(sceneController.refreshes, 1);

    // Without a parent (already removed) or without a node nothing happens.
    EXPECT_FALSE(vnEditUI::RemoveNode(lamp, &sceneController));
    EXPECT_FALSE(vnEditUI::RemoveNode(nullptr, &sceneController));
    EXPECT_EQ(sceneController.refreshes, 1);
}

TEST_F(EditUISeamTest, RemoveWithoutSceneControllerOnlyDetaches) {
    ASSERT_TRUE(vnEditUI::RemoveNode(group, nullptr));
    EXPECT_EQ(scene.ChildCount(), 0u);
    EXPECT_TRUE(scene.Owns(group));
    EXPECT_EQ(lamp->parent(), group); // the subtree goes with it
}

} // namespace

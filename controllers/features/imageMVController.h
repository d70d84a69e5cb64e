#pragma once
// imageMVController: an Image node on the image widget. The picture is the project's
// picture from the resources manager (cached under its identifier) or, without one, the
// node's Base64 picture decoded into a texture this controller owns; the widget is tinted
// with the colour of the node's first icon and follows the node's hide, disable and blink
// rules. It follows no edit mode, offers no options and sends nothing.
//
// A cached picture is shared by every image controller of the same resources manager and
// identifier: each counts as a user, and the texture is destroyed (and leaves the cache)
// when the last of them goes, so the next page creates it again from the node's bytes.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

#include <memory>
#include <string>

class kplIGui3dTavImageProController;
namespace engine {
class Texture2D;
}
namespace kpl::Stage {
class ResourcesManager;
}

class imageMVController final : public vnDisplayMVController {
public:
    imageMVController(Node* imageNode, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavImageProController* imageGfx,
                      kpl::Stage::ResourcesManager* resources, vnISceneController* sceneController);
    ~imageMVController() override;

    kpl::Ruvo::SceneGraph::Image* ImageNode() const;
    kplIGui3dTavImageProController* ImageGfx() const { return m_image; }

    // How many image controllers use the cached picture `key` of `resources`.
    static int UsersOf(const kpl::Stage::ResourcesManager* resources, const std::string& key);

private:
    void apply_behaviour(const Node& sender) override;
    void on_destroy() override;
    void show_picture();

    kplIGui3dTavImageProController* m_image = nullptr;
    kpl::Stage::ResourcesManager* m_resources = nullptr;
    // The cached picture this controller counts as a user of; empty for none.
    std::string m_cachedKey;
    // The picture decoded from the node's Base64 text.
    std::shared_ptr<engine::Texture2D> m_ownTexture;
};

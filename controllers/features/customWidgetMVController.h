#pragma once
// customWidgetMVController: a CustomWidget node on the image widget. The node's server
// value is a Base64 picture, letter-boxed and tinted white; each new value replaces the
// picture (the replaced texture is destroyed, and the current one in Destroy). A value
// that is no Base64 or no decodable picture keeps the picture shown and logs one line
// (the value's length, or the decoder's reason; never the text). The widget is a switch without selected picture, so
// presses never change the look.
//
// A press (unless the node is hidden or disabled) sets the node's user-click pulse to 1;
// the release, wherever it happens, sets it to 0 and opens the node's click map
// template, with or without a pulse. The pulse's app values go to the server. It follows
// no edit mode, offers no options and does not blink.
//
// Main thread only.
#include "controllers/features/vnDisplayMVController.h"

#include <memory>

class kplIGui3dTavImageProController;
namespace engine {
class Texture2D;
}

class customWidgetMVController final : public vnDisplayMVController {
public:
    customWidgetMVController(Node* node, kpl::Ruvo::ITavClientController* tav, kplIGui3dTavImageProController* baseGfx,
                             vnISceneController* sceneController);
    ~customWidgetMVController() override;

    kplIGui3dTavImageProController* BaseGfx() const { return m_image; }
    // The picture made from the last decodable value (none before one arrived).
    const std::shared_ptr<engine::Texture2D>& texture() const { return m_texture; }

    void onUserClickValueChangeCallback(Node* sender, EChanger changer);

private:
    void apply_behaviour(const Node& sender) override;
    void show_value() override;
    bool is_kind(const Node& node) const override;
    void on_destroy() override;
    void show_picture();
    void on_press();
    void on_release();
    bool blocked() const;

    kplIGui3dTavImageProController* m_image = nullptr;
    std::shared_ptr<engine::Texture2D> m_texture;
    kpl::ScopedConnection m_userClickConnection;
    kpl::ScopedConnection m_downConnection;
    kpl::ScopedConnection m_upConnection;
};

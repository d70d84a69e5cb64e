#pragma once
// kplGui3dTavRemoteControlButtonProController: the source button of the remote-control
// panel (kplIGui3dTavRemoteControlButtonProController) on a composed panel button whose
// look never restyles itself (its owner colours it).
//
// Layout (Update, size and screen changes), H the item's height, T the label's measured
// width: the icon is an H x H square at the left edge; with a texture the label starts
// right of it (middle-left), without one the icon is clear and the label centred. The
// width is H + T for an empty label (the icon then centred), else icon + T + 0.05, and
// never less than minWidth; the height never changes. The background is drawn one pixel
// narrower and two pixels lower than the item, a seam between neighbours.
//
// The second icon: when it replaces the first, the icon's texture, colour, offset and
// size of that moment are kept and brought back when the first icon returns, whether the
// owner set them through this button or directly on the icon.
//
// Built by onAwake (from its shell, kplGui3dTavRemoteControlButtonPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "widgets/remote/kplIGui3dTavRemoteControlButtonProController.h"

#include "engine/Color.h"

#include <memory>

namespace engine {
class Component;
}
class kplGui3dButtonProController;

class kplGui3dTavRemoteControlButtonProController final : public kplIGui3dTavRemoteControlButtonProController {
public:
    kplGui3dTavRemoteControlButtonProController();
    ~kplGui3dTavRemoteControlButtonProController() override;
    kplGui3dTavRemoteControlButtonProController(const kplGui3dTavRemoteControlButtonProController&) = delete;
    kplGui3dTavRemoteControlButtonProController& operator=(const kplGui3dTavRemoteControlButtonProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    // ---- kplIGui3dTavRemoteControlButtonProController
    kplIGui3dImageProController* icon() const override { return m_icon.get(); }
    engine::Vector3 iconTextureSize() const override;
    void set_iconTextureSize(const engine::Vector3& size) override;
    engine::Vector3 iconTextureOffset() const override;
    void set_iconTextureOffset(const engine::Vector3& offset) override;
    std::shared_ptr<engine::Texture2D> icon2() const override { return m_icon2; }
    void set_icon2(std::shared_ptr<engine::Texture2D> texture) override { m_icon2 = std::move(texture); }
    engine::Vector3 iconTextureSize2() const override { return m_iconTextureSize2; }
    void set_iconTextureSize2(const engine::Vector3& size) override { m_iconTextureSize2 = size; }
    engine::Vector3 iconTextureOffset2() const override { return m_iconTextureOffset2; }
    void set_iconTextureOffset2(const engine::Vector3& offset) override { m_iconTextureOffset2 = offset; }
    engine::Color32 iconColor2() const override { return m_iconColor2; }
    void set_iconColor2(const engine::Color32& color) override { m_iconColor2 = color; }
    bool isPulse() const override { return m_isPulse; }
    void set_isPulse(bool pulse) override { m_isPulse = pulse; }
    int ID() const override { return m_id; }
    void set_ID(int id) override { m_id = id; }
    kplGui3dTavRemoteControlButtonProEvent& onClickedCallback() override { return m_onClickedCallback; }
    kplGui3dTavRemoteControlButtonProEvent& onUpCallback() override { return m_onUpCallback; }
    kplGui3dTavRemoteControlButtonProEvent& onDownCallback() override { return m_onDownCallback; }
    float minWidth() const override { return m_minWidth; }
    void set_minWidth(float width) override { m_minWidth = width; }
    kplIGui3dButtonProController* button() const override;

    // True while the second icon shows after a click (not a pulse button).
    bool switchState() const { return m_switchState; }

private:
    // The icon's look, kept while the second icon replaces it.
    struct Look {
        std::shared_ptr<engine::Texture2D> texture;
        engine::Color color;
        engine::Vector3 offset;
        engine::Vector3 size;
    };

    void update_presentation();
    void onPress();
    void onRelease();
    void onClick();
    void show_second();
    void show_first();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dImageProController> m_icon;
    float m_minWidth = 0;
    int m_id = -1;
    kplGui3dTavRemoteControlButtonProEvent m_onClickedCallback;
    kplGui3dTavRemoteControlButtonProEvent m_onUpCallback;
    kplGui3dTavRemoteControlButtonProEvent m_onDownCallback;
    std::shared_ptr<engine::Texture2D> m_icon2;
    engine::Vector3 m_iconTextureSize2;
    engine::Vector3 m_iconTextureOffset2;
    engine::Vector3 m_iconTextureSize;
    engine::Vector3 m_iconTextureOffset;
    engine::Color32 m_iconColor2{0, 0, 0, 0};
    // The first icon's look while the second shows; none while the first shows.
    std::unique_ptr<Look> m_firstLook;
    bool m_isPulse = false;
    bool m_switchState = false;
    float m_zHeight = 0;
};

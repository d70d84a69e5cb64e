#pragma once
// kplGui3dTavImageProController: the image widget (kplIGui3dTavImageProController). The
// item's own mesh is the background (the skin's backgroundColor); the label
// ("_textItem", z -0.001) is centred on it and the inner picture ("_image", z -0.002, a
// non-interactive toolkit button whose look never restyles itself) shows the normal or
// the selected look. Touches reach the widget's own item: pointer down shows the
// selected look of a press-and-release widget, pointer up (wherever it is released)
// brings the normal look back, and a click over the item flips a switch's look.
//
// Layout (Update, size and screen changes, a change of IsHide or IsDisable): the picture
// takes the item's size or, letter-boxed, its texture's aspect ratio scaled down (never
// up) into the item and centred at z -0.001; a hidden widget switches the picture's
// renderer off; a disabled one draws the picture and the label at transparency
// 1 - (1 - t) x disableFactor, t the item's transparency (1 - disableFactor on an opaque
// item; a faded-out item stays faded out).
//
// Blink: while blinking, neither hidden nor disabled and active, the item is opaque during
// even wall-clock seconds of its world's clock and transparent during odd ones, waking
// once a second, so every blinking widget of the app blinks in step.
//
// Built by onAwake from its component (kplGui3dTavImagePro); main thread only.
#include "engine/Routine.h"
#include "platform/Clock.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <memory>

namespace engine {
class Component;
}
class kplGui3dItem;
class kplGui3dMeshText;
class kplIGui3dMesh;

class kplGui3dTavImageProController final : public kplIGui3dTavImageProController {
public:
    static constexpr const char* kBlinkRoutine = "coBlink";

    kplGui3dTavImageProController();
    ~kplGui3dTavImageProController() override;
    kplGui3dTavImageProController(const kplGui3dTavImageProController&) = delete;
    kplGui3dTavImageProController& operator=(const kplGui3dTavImageProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();
    // The object became active again: the blink restarts when it should run.
    void onEnable();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    // ---- kplIGui3dTavImageProController
    bool letterBox() const override { return m_letterBox; }
    void set_letterBox(bool letterBox) override { m_letterBox = letterBox; }
    engine::Color backgroundColor() const override;
    void set_backgroundColor(const engine::Color& color) override;
    engine::Color imageColor() const override;
    void set_imageColor(const engine::Color& color) override;
    engine::Vector3 imageScale() const override { return m_imageScale; }
    void set_imageScale(const engine::Vector3& scale) override { m_imageScale = scale; }
    std::shared_ptr<engine::Texture2D> image() const override;
    void set_image(std::shared_ptr<engine::Texture2D> texture) override;
    engine::Vector3 imageTextureOffset() const override;
    void set_imageTextureOffset(const engine::Vector3& offset) override;
    engine::Vector3 imageTextureSize() const override;
    void set_imageTextureSize(const engine::Vector3& size) override;
    engine::Color imageSelectedColor() const override { return m_imageSelectedColor; }
    void set_imageSelectedColor(const engine::Color& color) override { m_imageSelectedColor = color; }
    engine::Vector3 imageSelectedScale() const override { return m_imageSelectedScale; }
    void set_imageSelectedScale(const engine::Vector3& scale) override { m_imageSelectedScale = scale; }
    std::shared_ptr<engine::Texture2D> imageSelected() const override { return m_imageSelected; }
    void set_imageSelected(std::shared_ptr<engine::Texture2D> texture) override {
        m_imageSelected = std::move(texture);
    }
    engine::Vector3 imageSelectedTextureOffset() const override { return m_imageSelectedTextureOffset; }
    void set_imageSelectedTextureOffset(const engine::Vector3& offset) override {
        m_imageSelectedTextureOffset = offset;
    }
    engine::Vector3 imageSelectedTextureSize() const override { return m_imageSelectedTextureSize; }
    void set_imageSelectedTextureSize(const engine::Vector3& size) override { m_imageSelectedTextureSize = size; }
    bool isSwitch() const override { return m_isSwitch; }
    void set_isSwitch(bool isSwitch) override { m_isSwitch = isSwitch; }
    void SetSwitchState(bool state) override;
    kplIGui3dButtonProController* imageItem() const override { return m_image.get(); }
    kplGui3dImageProEvent& onDownCallback() override { return m_onDownCallback; }
    kplGui3dImageProEvent& onLongDownCallback() override { return m_onLongDownCallback; }
    kplGui3dImageProEvent& onClickedCallback() override { return m_onClickedCallback; }
    kplGui3dImageProEvent& onLostClickCallback() override { return m_onLostClickCallback; }
    kplGui3dImageProEvent& onUpCallback() override { return m_onUpCallback; }
    kplGui3dImageProEvent& onSelectCallback() override { return m_onSelectCallback; }
    kplGui3dImageProEvent& onDisableCallback() override { return m_onDisableCallback; }
    kplGui3dImageProGfxEvent& onGfxStateCallback() override { return m_onGfxStateCallback; }
    int ID() const override { return m_id; }
    void set_ID(int id) override { m_id = id; }
    bool IsHide() const override { return m_isHide; }
    void set_IsHide(bool hide) override;
    bool IsDisable() const override { return m_isDisable; }
    void set_IsDisable(bool disable) override;
    bool isBlinking() const override { return m_isBlinking; }
    void set_isBlinking(bool blinking) override;

    // Whether the switch shows its selected look.
    bool switchState() const { return m_switchState; }

private:
    void update_presentation();
    void on_transparency(float t);
    void on_layer(int layer);
    void on_down();
    void on_up();
    void on_click();
    void show_look(bool selected);
    float part_transparency(float t) const;
    kplIGui3dMesh* picture_mesh() const;
    void co_Manager();
    engine::Routine coBlink();
    const platform::IClock& wall_clock() const;
    bool blink_should_run() const;

    engine::Component* m_behaviour = nullptr;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    float m_zHeight = 0;
    engine::Vector3 m_imageScale{1, 1, 1};
    kplControllerRef<kplIGui3dButtonProController> m_image;
    int m_id = -1;
    bool m_letterBox = false;
    bool m_isSwitch = false;
    bool m_switchState = false;
    bool m_isHide = false;
    bool m_isDisable = false;
    bool m_isBlinking = false;
    kplGui3dImageProEvent m_onDownCallback;
    kplGui3dImageProEvent m_onLongDownCallback;
    kplGui3dImageProEvent m_onClickedCallback;
    kplGui3dImageProEvent m_onLostClickCallback;
    kplGui3dImageProEvent m_onUpCallback;
    kplGui3dImageProEvent m_onSelectCallback;
    kplGui3dImageProEvent m_onDisableCallback;
    kplGui3dImageProGfxEvent m_onGfxStateCallback;
    engine::Color m_imageTextureColor{0, 0, 0, 0};
    std::shared_ptr<engine::Texture2D> m_imageTexture;
    engine::Vector3 m_imageTextureOffset{0, 0, 0};
    engine::Vector3 m_imageTextureSize{1, 1, 1};
    engine::Color m_imageSelectedColor{0, 0, 0, 0};
    engine::Vector3 m_imageSelectedScale{0, 0, 0};
    std::shared_ptr<engine::Texture2D> m_imageSelected;
    engine::Vector3 m_imageSelectedTextureOffset{0, 0, 0};
    engine::Vector3 m_imageSelectedTextureSize{1, 1, 1};
};

#pragma once
// kplGui3dTavIPCameraProController: the camera tile (kplIGui3dTavIPCameraProController).
// It holds a panel button (item, empty label, press events; its look never restyles
// itself, its mesh black) and adds two children on the button's item: the picture
// ("_image", a letter-boxed toolkit image, z -0.002, touches go to the tile) and a
// white spinner (speed 360, z -0.01 once laid out) with one 60-second time-out started
// at creation, on the world's clock. Deactivating the spinner (HideLoader, HideError,
// ShowError, setIcon) cancels the time-out; ShowLoader turns it again without one. So a
// tile that gets neither a frame nor an icon within 60 s turns "unavailable".
//
// States: waiting (the placeholder tinted black, spinner turning); live (the frame
// white-tinted, letter-boxed on black); unavailable (white "unavailable" on black, font
// 0.2 x the tile's width capped at 0.3 row heights); icon (the node's icon on the skin's
// item background; pressing tints it with its selected colour until release).
//
// Layout (Update, size and screen changes, setImage, HideLoader, a change of IsHide or
// IsDisable): in icon, row and summary styles the picture takes the tile's size and the
// spinner half of it, centred. A disabled tile draws picture and spinner at
// 1 - (1 - t) x disableFactor (t the item's transparency) and takes no clicks; a hidden
// one draws them fully transparent. A click raises onClickComponentCallback in timer
// mode, otherwise onClickCamera.
//
// Built by onAwake (from its shell, kplGui3dTavIPCameraPro); main thread only.
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Vector3.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "toolkit/core/kplControllerRef.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Component;
} // namespace engine
class kplGui3dButtonProController;
class kplIGui3dImageProController;
class kplIGui3dLoaderProController;
class kplGui3dMeshText;

class kplGui3dTavIPCameraProController final : public kplIGui3dTavIPCameraProController {
public:
    static constexpr float kTimeoutSeconds = 60;
    static constexpr const char* kUnavailable = "unavailable";

    kplGui3dTavIPCameraProController();
    ~kplGui3dTavIPCameraProController() override;
    kplGui3dTavIPCameraProController(const kplGui3dTavIPCameraProController&) = delete;
    kplGui3dTavIPCameraProController& operator=(const kplGui3dTavIPCameraProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the button and raises onDestroyCamera.
    void onDestroy();

    // ---- kplIGui3dBaseController
    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    // ---- kplIGui3dTavIPCameraProController
    void setImage(std::shared_ptr<engine::Texture2D> texture) override;
    void ShowLoader() override;
    void HideLoader() override;
    kplGui3dTavIPCameraProControllerEvent& onDestroyCamera() override { return m_onDestroyCamera; }
    kplGui3dTavIPCameraProControllerEvent& onClickCamera() override { return m_onClickCamera; }
    kpl::Delegate<void()>& onClickComponentCallback() override { return m_onClickComponentCallback; }
    kplIGui3dItem* letterBoxImage() const override;
    bool loaderIsHide() const override { return m_loaderIsHide; }
    void set_loaderIsHide(bool hide) override { m_loaderIsHide = hide; }
    bool errorOnLoadCamera() const override { return m_errorOnLoadCamera; }
    std::shared_ptr<engine::Texture2D> cameraTexture() const override;
    void HideError() override;
    void ShowError() override { ErrorLoadCamera(); }
    bool IsHide() const override { return m_isHide; }
    void set_IsHide(bool hide) override;
    bool IsDisable() const override { return m_isDisable; }
    void set_IsDisable(bool disable) override;
    bool isTimerMode() const override { return m_isTimerMode; }
    void set_isTimerMode(bool on) override { m_isTimerMode = on; }
    void setIcon(std::optional<IconModel> icon) override;
    bool isInteractive() const override { return m_isInteractive; }
    void set_isInteractive(bool on) override { m_isInteractive = on; }

    // The button's label text.
    std::string label() const;
    void set_label(const std::string& label);
    // The "unavailable" state (ShowError and the spinner's time-out).
    void ErrorLoadCamera();

    // The parts, for the library's own code and tests.
    kplIGui3dImageProController* picture() const { return m_image.get(); }
    kplIGui3dLoaderProController* spinner() const { return m_loader.get(); }
    bool isIcon() const { return m_isIcon; }
    // The spinner's object is active.
    bool spinnerActive() const;

private:
    void update_presentation();
    void on_transparency(float t);
    void on_layer(int layer);
    void on_down();
    void on_up();
    void on_click();
    void set_spinner_active(bool active);
    void place_error_text();
    float part_transparency(float t) const;

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dImageProController> m_image;
    kplControllerRef<kplIGui3dLoaderProController> m_loader;
    bool m_isIcon = false;
    bool m_loaderIsHide = false;
    bool m_isInteractive = true;
    kplGui3dTavIPCameraProControllerEvent m_onDestroyCamera;
    kplGui3dTavIPCameraProControllerEvent m_onClickCamera;
    kpl::Delegate<void()> m_onClickComponentCallback;
    bool m_errorOnLoadCamera = false;
    bool m_isHide = false;
    bool m_isDisable = false;
    bool m_isTimerMode = false;
    std::optional<IconModel> m_icon;
    float m_zHeight = 0;
    bool m_awake = false;
};

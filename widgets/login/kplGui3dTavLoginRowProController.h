#pragma once
// kplGui3dTavLoginRowProController: the saved-connection row (see its interface).
//
// Built by onAwake on the component's object: the row's base button (its item is the
// row's item, its label stays empty), the face "_slideItem" under it with the shade
// "_shade" and the star "_star", and the edit button "_editButton" at the row's right
// end behind the face. A left swipe on the face runs Show (the face slides left by the
// edit button's width in 0.05 s while the edit button fades in), a right swipe Hide; a
// tap on the face raises onLogin, on the star onFavoriteClick, on the edit button
// onEditClicked.
//
// Laid out on Update, on size and screen changes and after a style change; while a slide
// runs only the slide moves the face and fades the edit button. The record it carries
// holds the password: nothing here logs it.
#include "engine/Handle.h"
#include "services/LoginDataModel.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/login/kplIGui3dTavLoginRowProController.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Component;
} // namespace engine
class kplAnimationClipBehaviour;
class kplGui3dMesh;

class kplGui3dTavLoginRowProController final : public kplIGui3dTavLoginRowProController {
public:
    kplGui3dTavLoginRowProController();
    ~kplGui3dTavLoginRowProController() override;
    kplGui3dTavLoginRowProController(const kplGui3dTavLoginRowProController&) = delete;
    kplGui3dTavLoginRowProController& operator=(const kplGui3dTavLoginRowProController&) = delete;

    void onAwake(engine::Component* component);
    void onDestroy();

    // kplIGui3dBaseController
    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    void setData(const std::string& name, const std::string& ip, const std::string& username,
                 const std::string& password, std::shared_ptr<engine::Texture2D> image, engine::Color32 nameColor,
                 engine::Color32 imageColor, bool isFavourite, bool isNotificationEnabled, bool isEditable,
                 bool autoResolveIP) override;
    void Hide() override;
    // Slides the face left over the edit button; nothing when it is shown already.
    void Show();
    kplGui3dTavLoginRowProEvent& onShowAnimation() override { return m_onShowAnimation; }
    kplGui3dTavLoginRowProEvent& onHideAnimation() override { return m_onHideAnimation; }
    kplGui3dTavLoginRowProEvent& onEditClicked() override { return m_onEditClicked; }
    kplGui3dTavLoginRowFavoriteProEvent& onFavoriteClick() override { return m_onFavoriteClick; }
    kplGui3dTavLoginRowProEvent& onLogin() override { return m_onLogin; }
    std::string ID() const override { return m_name; }
    const LoginDataModel* data() const override { return m_data ? &*m_data : nullptr; }
    ELoginRowStyle rowStyle() const override { return m_rowStyle; }
    void set_rowStyle(ELoginRowStyle style) override;

    void update_presentation();
    void setRowStyle();

    // State and parts, for the library's own code and tests.
    bool isHide() const { return m_isHide; }
    bool isOnAnimation() const { return m_isOnAnimation; }
    kplIGui3dButtonProController* slideItem() const { return m_slideItem.get(); }
    kplIGui3dButtonProController* star() const { return m_star.get(); }
    kplIGui3dButtonProController* editButton() const { return m_editButton.get(); }
    kplGui3dMesh* shade() const { return m_shade.get(); }
    // The picture the face shows (the default one when the connection has none).
    std::shared_ptr<engine::Texture2D> shownImage() const { return m_image; }

private:
    void onLayerChanged(int layer);
    void onTransparencyChanged(float transparency);
    void onStarGfxState(kplIGui3dButtonProController* star, kplGui3dButtonProControllerEGfxState state);
    void slide(bool show);

    kplGui3dButtonProController m_baseItem;
    std::unique_ptr<kplGui3dMesh> m_shade;
    kplControllerRef<kplIGui3dButtonProController> m_star;
    kplControllerRef<kplIGui3dButtonProController> m_slideItem;
    kplControllerRef<kplIGui3dButtonProController> m_editButton;
    std::optional<LoginDataModel> m_data;
    bool m_isHide = true;
    bool m_isOnAnimation = false;
    std::string m_name;
    std::string m_ip;
    std::string m_username;
    std::string m_password;
    std::shared_ptr<engine::Texture2D> m_image;
    engine::Color32 m_nameColor{0, 0, 0, 0};
    engine::Color32 m_imageColor{0, 0, 0, 0};
    float m_zHeight = 0;
    kplGui3dTavLoginRowProEvent m_onShowAnimation;
    kplGui3dTavLoginRowProEvent m_onHideAnimation;
    kplGui3dTavLoginRowProEvent m_onEditClicked;
    kplGui3dTavLoginRowProEvent m_onLogin;
    kplGui3dTavLoginRowFavoriteProEvent m_onFavoriteClick;
    ELoginRowStyle m_rowStyle = ELoginRowStyle::Normal;
    engine::Handle<kplAnimationClipBehaviour> m_clip;
};

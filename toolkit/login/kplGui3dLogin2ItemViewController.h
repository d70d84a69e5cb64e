#pragma once
// kplGui3dLogin2ItemViewController: the connection editor the classic connection list
// shares between its rows. A dark panel with the labelled fields TITLE, IP ADDRESS,
// USERNAME and PASSWORD (the password drawn masked, edited on the secure keyboard), two
// colour swatches (the row's face and its name) and a picture button that fills the rest.
//
// Show(row) writes back a row that was open, takes the row's values, covers the list from
// just below its title bar and puts the title bar in Edit mode. Edits change only the
// editor; Hide writes them into the row (name, host, user, password, both colours and
// the picture; never the favourite flag), slides the row closed, stops the camera and
// closes the editor.
//
// A swatch opens the classic colour picker (a square of 0.8 of the editor's width,
// centred across the screen, its bottom edge 0.01 above the swatches' labels, which
// stay readable) recolouring that
// swatch, on an opaque panel in the editor's colour (the picker's own panel is
// translucent); a second swatch click closes it. The picture button shows the device camera
// picture, with a band of the row's proportions; its second click keeps the band as the
// row's picture and stops the camera. A swatch click while the camera shows keeps the
// camera picture first.
//
// Layout (Update, size and screen changes), for W x H with r the mesh's corner radius,
// rows h = H / 16 and gaps g = H / 32: label, field, gap for each of the four fields
// from (r, -r), the swatches' labels and swatches in two columns r apart, and the
// picture button one gap below them down to r above the bottom edge. Main thread only.
#include "engine/Color.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dColorController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/login/kplIGui3dLogin2ItemViewController.h"
#include "toolkit/video/kplIGui3dWebCameraImageController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dLogin2ItemViewController final : public kplIGui3dLogin2ItemViewController {
public:
    kplGui3dLogin2ItemViewController();
    ~kplGui3dLogin2ItemViewController() override;
    kplGui3dLogin2ItemViewController(const kplGui3dLogin2ItemViewController&) = delete;
    kplGui3dLogin2ItemViewController& operator=(const kplGui3dLogin2ItemViewController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    std::string title() const override { return label_text(m_txtName); }
    void set_title(const std::string& v) override { set_label_text(m_txtName, v); }
    std::string ipAddress() const override { return label_text(m_txtHost); }
    void set_ipAddress(const std::string& v) override { set_label_text(m_txtHost, v); }
    std::string userName() const override { return label_text(m_txtUser); }
    void set_userName(const std::string& v) override { set_label_text(m_txtUser, v); }
    std::string password() const override { return label_text(m_txtPassword); }
    void set_password(const std::string& v) override { set_label_text(m_txtPassword, v); }
    std::string titleValue() const override { return label_text(m_txtNameValue); }
    void set_titleValue(const std::string& v) override { set_label_text(m_txtNameValue, v); }
    std::string ipAddressValue() const override { return label_text(m_txtHostValue); }
    void set_ipAddressValue(const std::string& v) override { set_label_text(m_txtHostValue, v); }
    std::string userNameValue() const override { return label_text(m_txtUserValue); }
    void set_userNameValue(const std::string& v) override { set_label_text(m_txtUserValue, v); }
    std::string passwordValue() const override { return label_text(m_txtPasswordValue); }
    void set_passwordValue(const std::string& v) override { set_label_text(m_txtPasswordValue, v); }
    engine::Color color() const override;
    void set_color(const engine::Color& value) override;
    engine::Color nameColor() const override;
    void set_nameColor(const engine::Color& value) override;
    std::shared_ptr<engine::Texture2D> image() const override;
    void set_image(std::shared_ptr<engine::Texture2D> value) override;
    kplIGui3dLogin2ItemController* currentItem() const override { return m_refItem; }
    void Show(kplIGui3dLogin2ItemController* item) override;
    void Hide() override;

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return 0; }
    void Update() override { update_presentation(); }

    // The parts (tests, screenshots).
    kplIGui3dTextController* nameField() const { return m_txtNameValue.get(); }
    kplIGui3dTextController* hostField() const { return m_txtHostValue.get(); }
    kplIGui3dTextController* userField() const { return m_txtUserValue.get(); }
    kplIGui3dTextController* passwordField() const { return m_txtPasswordValue.get(); }
    kplIGui3dButtonController* colorSwatch() const { return m_bgColor.get(); }
    // the label over the face's swatch (the name's stands level with it)
    kplIGui3dTextController* colorSwatchLabel() const { return m_txtColor.get(); }
    kplIGui3dButtonController* nameColorSwatch() const { return m_bgColorText.get(); }
    kplIGui3dButtonController* imageButton() const { return m_bgImage.get(); }
    kplIGui3dColorController* colorPicker() const { return m_colorPiker.get(); }
    // the opaque panel behind the picker
    kplIGui3dButtonController* pickerPanel() const { return m_pickerBack.get(); }
    // the veil over the form while the picker is open
    kplIGui3dButtonController* pickerShade() const { return m_pickerShade.get(); }
    kplIGui3dWebCameraImageController* camera() const { return m_imageSnap.get(); }
    bool pickerShowing() const;
    bool cameraShowing() const;

private:
    static std::string label_text(const kplControllerRef<kplIGui3dTextController>& field);
    static void set_label_text(const kplControllerRef<kplIGui3dTextController>& field, const std::string& v);
    void update_presentation();
    void take_camera_picture();
    void onColorPiker(kplIGui3dButtonController* button);
    // Hides the colour picker and the opaque panel behind it.
    void close_picker();
    void onImagePiker();

    engine::Component* m_behaviour = nullptr;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplIGui3dLogin2ItemController* m_refItem = nullptr;
    kplControllerRef<kplIGui3dTextController> m_txtName, m_txtHost, m_txtUser, m_txtPassword, m_txtColor, m_txtImage;
    kplControllerRef<kplIGui3dTextController> m_txtNameValue, m_txtHostValue, m_txtUserValue, m_txtPasswordValue;
    kplControllerRef<kplIGui3dButtonController> m_bgColor, m_bgColorText, m_bgImage;
    kplControllerRef<kplIGui3dColorController> m_colorPiker;
    kplControllerRef<kplIGui3dButtonController> m_pickerBack;  // opaque, behind the picker
    kplControllerRef<kplIGui3dButtonController> m_pickerShade; // dims the form behind both
    kplControllerRef<kplIGui3dWebCameraImageController> m_imageSnap;
};

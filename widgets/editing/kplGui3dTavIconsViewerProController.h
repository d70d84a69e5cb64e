#pragma once
// kplGui3dTavIconsViewerProController: the icon picker (see
// kplIGui3dTavIconsViewerProController). A composed panel button is the picker's item
// (the skin's background texture in tavBackgroundColorB; a tap on it does nothing); the
// vertical list "_listIcons" fills it, with its scroll bar, without outline or centring.
//
// Id view (showId): one user row per icon sheet of the scene (vnUtility::GetIconsIDs),
// named and labelled by the sheet id, one row high and the list's width, coloured
// tavBackgroundColorA and B in turn from A, with the sub-menu arrow when the sheet yields
// icons; a tap on a row shows that sheet's icon view. Icon view: the icons of the sheets
// one after another, each an icon widget "_icon_<n>" (n counted from 0 again in every
// sheet) a sixth of the list's width square when added and stacked at the list's width,
// without caption or background; a tap raises onIconSelected. Switching views destroys
// the widgets of the view before.
//
// Built by onAwake (from its shell, kplGui3dTavIconsViewerPro); laid out on Update, on
// size and screen changes and at the end of an icon view; main thread only.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/editing/kplIGui3dTavIconsViewerProController.h"

#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dListProController;

class kplGui3dTavIconsViewerProController final : public kplIGui3dTavIconsViewerProController {
public:
    kplGui3dTavIconsViewerProController();
    ~kplGui3dTavIconsViewerProController() override;
    kplGui3dTavIconsViewerProController(const kplGui3dTavIconsViewerProController&) = delete;
    kplGui3dTavIconsViewerProController& operator=(const kplGui3dTavIconsViewerProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    void showId() override;
    bool isInIdView() const override { return m_isInIdView; }
    void set_isInIdView(bool value) override { m_isInIdView = value; }
    kplGui3dTavIconsViewerProEvent& onIconSelected() override { return m_onIconSelected; }
    void set_onIconSelected(kplGui3dTavIconsViewerProEvent listener) override {
        m_onIconSelected = std::move(listener);
    }

    // The icon view of these sheets, in order (the id view's rows call it).
    void showIcons(const std::vector<std::string>& ids);
    // For the library's own code and tests.
    kplIGui3dListProController* iconsList() const { return m_iconsList.get(); }

private:
    // What a tap on a shown icon reports.
    struct ShownIcon {
        IconModel record;
        int id = 0;
    };

    void update_presentation();
    void on_icon_tapped(std::size_t index);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dListProController> m_iconsList;
    float m_zHeight = 0;
    bool m_isInIdView = false;
    kplGui3dTavIconsViewerProEvent m_onIconSelected;
    std::vector<ShownIcon> m_shown;
};

#pragma once
// kplGui3dTavRowUserProController: the user row (see kplIGui3dTavRowUserProController) on
// the command-row steps (kplGui3dTavCommandRow): its edit button "_switch" is a push
// button that shows the icon's selected picture while the button or the row is pressed and
// its normal picture otherwise. A record without a texture for a look counts as no icon
// for it: the button keeps what it shows.
//
// Layout on its triggers only (screen or size change, Update, the hidden and disabled
// setters): the button covers the tile in icon and summary style and sits at the right end
// in row style. Hidden: the button is not drawn and takes no taps. Disabled: it takes the
// transparency 1 - (1 - t) x the skin's disableFactor and no taps.
#include "widgets/rows/kplGui3dTavCommandRow.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"

namespace engine {
class Component;
}

class kplGui3dTavRowUserProController final : public kplIGui3dTavRowUserProController {
public:
    kplGui3dTavRowUserProController();
    ~kplGui3dTavRowUserProController() override;
    kplGui3dTavRowUserProController(const kplGui3dTavRowUserProController&) = delete;
    kplGui3dTavRowUserProController& operator=(const kplGui3dTavRowUserProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool IsHide() const override { return m_row.IsHide(); }
    void set_IsHide(bool value) override;
    bool IsDisable() const override { return m_row.IsDisable(); }
    void set_IsDisable(bool value) override;
    void SetIcon(std::optional<IconModel> icon) override;
    void DisableAllInteraction(bool value) override { m_row.DisableAllInteraction(value); }
    kplGui3dTavRowUserProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    kplGui3dTavRowProController* baseItemRow() override { return &m_baseItem; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    kplGui3dTavRowUserProEvent& onClickedCallback() override { return m_onClickedCallback; }
    const std::optional<IconModel>& GetIcon() const override { return m_iconEdit; }
    const std::optional<CheckInUser>& data() const override { return m_data; }
    void set_data(std::optional<CheckInUser> data) override { m_data = std::move(data); }

    bool isFeedbackBarVisible() const { return m_baseItem.isFeedbackBarVisible(); }
    void set_isFeedbackBarVisible(bool value) { m_baseItem.set_isFeedbackBarVisible(value); }
    bool isArrowSubMenuVisible() const { return m_baseItem.isArrowSubMenuVisible(); }
    void set_isArrowSubMenuVisible(bool value) { m_baseItem.set_isArrowSubMenuVisible(value); }

    // The shared command-row steps, for tests.
    kplGui3dTavCommandRow& commandRow() { return m_row; }
    void update_presentation();

private:
    // Shows the icon's selected or normal picture when the record has a texture for it.
    void show_look(bool selected);

    kplGui3dTavRowProController m_baseItem;
    kplGui3dTavCommandRow m_row{m_baseItem};
    std::optional<IconModel> m_iconEdit;
    std::optional<CheckInUser> m_data;
    kplGui3dTavRowUserProEvent m_onClickedCallback;
    float m_zHeight = 0;
    kplGui3dTavRowUserProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
};

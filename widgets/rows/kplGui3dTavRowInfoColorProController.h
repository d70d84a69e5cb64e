/*
 * Joins the info colour row's public interface to the base shared by the info rows: calls forward
 * to the owned base row, set shared state or act on the square, and the private overrides tell the
 * shared base which part blinks and how it fades. A change of the hidden or disabled state calls
 * back into update_presentation and so shows at once, whereas the timer mode, map size and text
 * scale setters only store their value.
 */
#pragma once
// kplGui3dTavRowInfoColorProController: the info colour row (see its interface). It has
// no text of its own and no edit icon; it shares the info rows' blink, hidden and
// disabled handling. The colour set last by SetColor, SetIcon or SetValue wins.
#include "toolkit/core/IconModel.h"
#include "widgets/rows/kplGui3dTavRowInfoProBase.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include <optional>

class kplGui3dTavRowInfoColorProController final : public kplIGui3dTavRowInfoColorProController,
                                                   public kplGui3dTavRowInfoProBase {
public:
    kplGui3dTavRowInfoColorProController();

    void onAwake(engine::Component* component);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool visible) override;
    bool isArrowSubMenuVisible() const override;
    void set_isArrowSubMenuVisible(bool visible) override;
    void SetColor(const engine::Color& newColor) override;
    void SetValue(int value) override;
    kplGui3dTavRowInfoColorProEvent& onValueChangeCallback() override { return m_onValueChangeCallback; }
    // Owned by this row; callers must not delete it or keep the pointer longer than the row.
    kplGui3dTavRowProController* baseItemRow() const override { return m_baseItem.get(); }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_onClickComponentCallback; }
    void SetIcon(const IconModel* icon, float customScale) override;
    bool IsHide() const override { return m_isHide; }
    void set_IsHide(bool hide) override { set_hide(hide); }
    bool IsDisable() const override { return m_isDisable; }
    void set_IsDisable(bool disable) override { set_disable(disable); }
    bool isBlinking() const override { return m_isBlinking; }
    void set_isBlinking(bool blinking) override { set_blinking(blinking); }
    bool isTimerMode() const override { return m_isTimerMode; }
    void set_isTimerMode(bool timerMode) override { m_isTimerMode = timerMode; }
    float mapHSize() const override { return m_mapHSize; }
    void set_mapHSize(float size) override { m_mapHSize = size; }
    float textScaleFactor() const override { return m_textScaleFactor; }
    void set_textScaleFactor(float factor) override { m_textScaleFactor = factor; }
    kplIGui3dBaseController* component() const override { return m_infoColor.get(); }

    // The square, for the library's own code and tests.
    kplIGui3dButtonProController* infoColor() const { return m_infoColor.get(); }
    float customScale() const { return m_customScale; }

    void update_presentation() override;

private:
    // Used by the shared base only in row style, where the square alone blinks; in the other
    // styles the whole row does.
    kplIGui3dItem* blink_value_element() const override;
    void apply_part_transparency() override;
    // Shows one look of the record on the square.
    void show(const IconModel::Texture& texture, engine::Vector3 size, engine::Vector3 offset, engine::Color32 color);

    // Empty until onAwake creates the square, so the methods that draw test it for null.
    kplControllerRef<kplIGui3dButtonProController> m_infoColor;
    // The looks SetValue switches between; empty after SetIcon(nullptr), which turns SetValue into
    // a no-op.
    std::optional<IconModel> m_iconInfoColor;
    // Scale factor for the picture in row style; icon style draws at full scale and ignores it.
    // Each SetIcon call replaces it.
    float m_customScale = 0.75f;
    kplGui3dTavRowInfoColorProEvent m_onValueChangeCallback;
    kplGui3dTavRowChildComponentProEvent m_onClickComponentCallback;
    bool m_isTimerMode = false;
    float m_textScaleFactor = 1;
    float m_mapHSize = 768;
};

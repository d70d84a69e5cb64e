#pragma once
// kplGui3dTavErrorRowProController: the error row (kplIGui3dTavErrorRowProController).
// Its item's mesh is the background; children: the label "_textItem", the feedback bar
// "_feedbackBar" along the left edge, the sub-menu arrow "_arrowSubMenu", the error icon
// "_error" and the separator "_lines" (a mixed-line chart, its object turned a quarter
// turn about z so that its points lie where they are given).
//
// Layout by the item's visual style: a row shows "ERROR LINE" (whatever `label` was set
// to), the error icon half a row high at its right and the separator under it; a tile
// shows no label, the error icon over the whole tile and no separator; a summary keeps
// its look.
//
// Built by onAwake from its component (kplGui3dTavErrorRowPro); main thread only.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Component;
}
class kplGui3dItem;
class kplGui3dMesh;
class kplGui3dMeshChart;
class kplGui3dMeshText;

class kplGui3dTavErrorRowProController final : public kplIGui3dTavErrorRowProController {
public:
    // The label every row-style layout shows.
    static constexpr const char* kLabel = "ERROR LINE";

    kplGui3dTavErrorRowProController();
    ~kplGui3dTavErrorRowProController() override;
    kplGui3dTavErrorRowProController(const kplGui3dTavErrorRowProController&) = delete;
    kplGui3dTavErrorRowProController& operator=(const kplGui3dTavErrorRowProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    bool isFeedbackBarVisible() const override;
    void set_isFeedbackBarVisible(bool v) override;
    bool isArrowSubMenuVisible() const override;
    void set_isArrowSubMenuVisible(bool v) override;
    float PercentualAreaRegion() const override { return m_percentualAreaRegion; }
    void set_PercentualAreaRegion(float percent) override { m_percentualAreaRegion = percent; }
    kplGui3dTavErrorRowProEvent& onClickedCallback() override { return m_onClickedCallback; }
    engine::Vector3 overflowScale() const override;
    void set_overflowScale(const engine::Vector3& scale) override;

    // The label's text; a text set here lasts until the next layout.
    std::string label() const;
    void set_label(const std::string& text);

    void update_presentation();

    // The parts, for tests.
    kplGui3dMesh* errorIcon() const { return m_errorIcon.get(); }
    kplGui3dMesh* arrowSubMenu() const { return m_arrowSubMenu.get(); }
    kplGui3dMesh* feedbackBar() const { return m_feedbackBar.get(); }
    kplGui3dMeshChart* lines() const { return m_lines.get(); }

private:
    void on_clicked(float localX);
    void on_layer(int layer);
    void on_transparency(float t);

    engine::Component* m_behaviour = nullptr;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    std::unique_ptr<kplGui3dMesh> m_feedbackBar;
    std::unique_ptr<kplGui3dMesh> m_arrowSubMenu;
    std::unique_ptr<kplGui3dMesh> m_errorIcon;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 2> m_linesPoints{};
    std::array<engine::Color, 2> m_linesColors{};
    float m_percentualAreaRegion = 50;
    float m_zHeight = 0;
    kplGui3dTavErrorRowProEvent m_onClickedCallback;
};

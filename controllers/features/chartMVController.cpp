/*
 * Joins a chart node to a vnChartPopUp, which follows the node and feeds the chart panel, while
 * this class looks after the row, its tap and its visibility. The constructor takes the row form
 * when a row is given and the panel form otherwise; afterwards a null m_row is what makes the row
 * steps fall away. Reload and destruction both wind the chart down through m_chart.
 */
#include "controllers/features/chartMVController.h"

#include "scene/SceneGraphAll.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/charts/kplIGui3dTavChartProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"

namespace {

using SG = kpl::Ruvo::SceneGraph;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

SG::Chart* AsChart(vnDisplayMVController::Node* node) { return dynamic_cast<SG::Chart*>(node); }

// Two returns are needed because the pointer types share only a base, so a conditional expression
// would not compile. The row wins when both are given, and the constructor then leaves the panel
// unbound.
kplIGui3dBaseController* GfxOf(kplIGui3dTavRowChartProController* row, kplIGui3dTavChartProController* panel) {
    if (row) return row;
    return panel;
}

} // namespace

chartMVController::chartMVController(Node* chartNode, kpl::Ruvo::ITavClientController* tav,
                                     kplIGui3dTavRowChartProController* chartGfx,
                                     kpl::Stage::ResourcesManager* resources,
                                     kplIGui3dTavChartProController* chartPopUp, vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, chartNode, tav, GfxOf(chartGfx, chartPopUp), sceneController), m_row(chartGfx),
      m_chart(std::make_unique<vnChartPopUp>(AsChart(chartNode), tav, resources)) {
    follow_edit_mode();
    // The handler uses m_chart, which the initialiser list has already made.
    follow_reload([this] { reload(); });
    SG::Chart* node = ChartNode();
    // ChartNode casts again, so a node of another kind, which the base was given uncast, also ends
    // here.
    if (!node) return;
    if (m_row) {
        if (kplGui3dTavRowProController* base = m_row->baseItemRow()) {
            base->set_boldText(node->boldText);
            base->set_label(node->name);
        }
        m_chart->FollowPulse();
        follow_behaviour();
        m_chart->FollowValue();
        m_chart->FollowSelectors();
        m_openConnection =
            m_row->onChartPopUpClick().Connect([this](kplIGui3dTavRowChartProController*) { OpenPopUp(); });
        follow_options(m_row->onClickComponentCallback());
        compute_behaviour();
        m_row->Update();
        if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->Update();
    } else if (chartPopUp) {
        m_chart->FollowPulse();
        m_chart->FollowValue();
        m_chart->FollowSelectors();
        // The panel is bound last, when pulse, value and selectors are already being followed.
        m_chart->BindPanel(chartPopUp);
    }
}

chartMVController::~chartMVController() { Destroy(); }

SG::Chart* chartMVController::ChartNode() const { return AsChart(m_node); }

kplIGui3dTavChartProController* chartMVController::ChartPopUp() const { return m_chart ? m_chart->panel() : nullptr; }

kplIGui3dTavPopUpProController* chartMVController::popupGfx() const { return m_chart ? m_chart->popUp() : nullptr; }

void chartMVController::OpenPopUp() {
    if (m_chart && m_node) m_chart->OpenPopUp();
}

void chartMVController::reload() {
    if (!m_chart) return;
    vnChartPopUp::RestoreOrientation();
    m_chart->ClosePopUp();
    // With a pop-up open, its close handler has this effect already; the explicit calls cover the
    // panel form and a row whose pop-up is closed.
    m_chart->SetPulse(0);
    m_chart->StopTimer();
}

void chartMVController::UpdatePresentation() {
    if (m_row) m_row->Update();
    if (kplIGui3dTavChartProController* panel = ChartPopUp()) panel->Update();
    if (kplIGui3dTavPopUpProController* popUp = popupGfx()) popUp->Update();
}

void chartMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void chartMVController::apply_behaviour(const Node& sender) {
    // In the panel form hiding and disabling have no effect, as there is no row to carry them.
    if (!m_row) return;
    m_row->set_IsHide(sender.isHide);
    m_row->set_IsDisable(sender.isDisable);
    m_row->Update();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->Update();
}

void chartMVController::on_destroy() {
    // The tap is cut off before the chart is released, so no pop-up can open halfway through.
    m_openConnection.Reset();
    if (m_chart) m_chart->Release();
    m_row = nullptr;
}

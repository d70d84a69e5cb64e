// The creators of the chart widgets: the chart panel, its axes and legend box, and the developer tests
// of the axes and of the chart description model.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "engine/Transform.h"
#include "platform/DateTime.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/charts/ChartModel.h"
#include "widgets/charts/kplGui3dTavAxisPro.h"
#include "widgets/charts/kplGui3dTavChartInfoPro.h"
#include "widgets/charts/kplGui3dTavChartPro.h"
#include "widgets/charts/kplGui3dUIChartPro.h"

#include <memory>
#include <random>
#include <vector>

namespace {

using F = vnFactoryFrame;

// Read again on each call, unlike the compile-time kCenter, so a widget gets the app alignment in
// force at the moment it is created.
int AppAligned() { return static_cast<int>(F::AppAlignment()); }
constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

// The inset area: the app area less a row height each way.
engine::Vector3 InsetArea() {
    // One row height comes off each dimension in total, not off each side: an app area of 10 by 6
    // with a row height of 1 gives 9 by 5.
    const float r = F::RowHeight();
    return {F::AppWidth() - r, F::AppHeight() - r, 0};
}

// Changes only the local depth: x and y are read back and written again as they were. An item
// without a transform is left alone.
void KeepZ(kplIGui3dItem& item, float z) {
    if (engine::Transform* t = item.transform()) {
        const engine::Vector3 p = t->localPosition();
        t->set_localPosition({p.x, p.y, z});
    }
}

} // namespace

kplControllerRef<kplIGui3dTavChartProController> vnFactoryCreators::CreateChart() {
    auto w = F::New<kplGui3dTavChartPro>("CreateChart");
    F::Finish(*w.get(), F::AppArea(), AppAligned(), true, "chart");
    return w;
}

kplControllerRef<kplIGui3dTavAxisProController> vnFactoryCreators::CreateAxes() {
    auto w = F::New<kplGui3dTavAxisPro>("CreateAxes");
    F::Finish(*w.get(), InsetArea(), AppAligned(), true, "chart");
    // Comes after Finish, so the depth ends at -0.001 whatever position the sizing and aligning
    // left behind.
    KeepZ(*w.get()->item(), -0.001f);
    return w;
}

kplControllerRef<kplIGui3dTavChartInfoProController> vnFactoryCreators::CreateChartInfo(const std::string& name) {
    auto w = F::New<kplGui3dTavChartInfoPro>("CreateChartInfo");
    // The box is measured in rows, so it scales with the row height: at 0.2 it is 1 wide and 0.6
    // high.
    const float r = F::RowHeight();
    F::Finish(*w.get(), {5 * r, 3 * r, 0}, kCenter, false, name);
    return w;
}

// Takes the finished widget from CreateAxes, then adds a fixed range of -10 to 10 and a handler
// that lays the axes out again when the screen changes.
kplControllerRef<kplIGui3dTavAxisProController> vnFactoryCreators::CreateAxesTest() {
    auto w = CreateAxes();
    kplIGui3dTavAxisProController* axes = w.get();
    axes->SetMinMax(-10, 10);
    kplIGui3dItem* item = axes->item();
    // The handler holds a plain pointer to the item whose callback it joins, not the reference w,
    // so it does not keep the widget alive and must not run once the item is gone. Both arguments
    // are ignored, because the new size is worked out afresh from the frame.
    item->onScreenChangedCallback() += [item](float, float) {
        item->set_size(InsetArea());
        item->AlignToScreen(F::AppAlignment());
        // Same order as at creation: size, alignment, then depth, so that aligning cannot have the
        // last word on z.
        KeepZ(*item, -0.001f);
    };
    return w;
}

kplControllerRef<kplIGui3dUIChartProController> vnFactoryCreators::CreateUIChart(const std::string& name) {
    auto w = F::New<kplGui3dUIChartPro>("CreateUIChart");
    F::Finish(*w.get(), F::AppArea(), kCenter, false, name);
    kplIGui3dItem* item = w.get()->item();
    // Repeats the size and centring given to Finish above. If one of the two places changes, the
    // other must follow, or the chart will jump at the first screen change.
    item->onScreenChangedCallback() += [item](float, float) {
        item->set_size(F::AppArea());
        item->AlignToScreen(kplAlignUtility::EMode::Center);
    };
    return w;
}

// Builds two separate chart models and returns their drawings, the line first and the axis second.
// Callers tell them apart by position only.
std::array<std::string, 2> vnFactoryCreators::createTestChart() {
    using namespace Assets::vn::Models::Chart::ChartModel;
    std::mt19937 random{std::random_device{}()};
    // Both ends are inclusive, so each value lies from -10000 to 9999 and stays inside the -10000
    // to 10000 range handed to the line model below.
    std::uniform_int_distribution<int> value(-10000, 9999);
    std::vector<PointModel> points;
    // Ten points, with x running from 0 to about 0.9. The product is formed in float and then
    // widened, so x for k = 1 is the float nearest to 0.1, not the double.
    for (int k = 0; k < 10; ++k)
        points.emplace_back(static_cast<double>(static_cast<float>(k) * 0.1f), static_cast<double>(value(random)));
    ChartModel line;
    line.AddChartItem(std::make_shared<ChartLineModel>(points, -10000, 10000));
    ChartModel axis;
    axis.AddChartItem(std::make_shared<ChartAxisModel>(-10, 10, "test", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF",
                                                       Assets::vn::Extension::EAxisXType::Daily, 0, 24,
                                                       0.3 * F::RowHeight(), platform::DateTime::Now()));
    return {line.DrawGraphic(), axis.DrawGraphic()};
}

// Only these three creators are registered here; CreateAxesTest, CreateUIChart and createTestChart
// are not.
void vnFactoryCreators::InstallCharts() {
    vnFactory::InstallCreateChart(&CreateChart);
    vnFactory::InstallCreateAxes(&CreateAxes);
    vnFactory::InstallCreateChartInfo(&CreateChartInfo);
}

// Overwrites with an empty creator each slot that InstallCharts fills. A creator added there needs
// its line here too, or the factory keeps pointing at it.
void vnFactoryCreators::UninstallCharts() {
    vnFactory::InstallCreateChart({});
    vnFactory::InstallCreateAxes({});
    vnFactory::InstallCreateChartInfo({});
}

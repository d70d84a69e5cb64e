// The creators of the schedule row, the time-interval picker and row, the date-picker row
// and the time line.
#include "app/factory/vnFactoryCreators.h"

#include "app/factory/vnFactoryFrame.h"
#include "services/vnFactory.h"
#include "widgets/timers/kplGui3dTavRowDatePickerPro.h"
#include "widgets/timers/kplGui3dTavRowSchedulerPro.h"
#include "widgets/timers/kplGui3dTavRowTimeIntervalPro.h"
#include "widgets/timers/kplGui3dTavTimeIntervalPickerPro.h"
#include "widgets/timers/kplGui3dTavTimeLinePro.h"

namespace {

using F = vnFactoryFrame;

constexpr int kCenter = static_cast<int>(kplAlignUtility::EMode::Center);

} // namespace

// Spans the whole app width, unlike the Row size of the interval and date rows below: with W = 10
// and R = 1 it is 10 wide, they are 9.25. It is not aligned and gets no row text, so a widget
// without a text is accepted.
kplControllerRef<kplIGui3dTavRowSchedulerProController> vnFactoryCreators::CreateRowScheduler(const std::string& name) {
    auto w = F::New<kplGui3dTavRowSchedulerPro>("CreateRowScheduler");
    F::Finish(*w.get(), F::FullWidthRow(), F::kUnaligned, false, name);
    return w;
}

// A panel over the app area, not a row, in spite of its closeness to CreateTimeIntervalRow. Its
// alignment is read from vnScreen at the moment of creation, so the file's centre constant is not
// used.
kplControllerRef<kplIGui3dTavTimeIntervalPickerProController>
vnFactoryCreators::CreateTimeIntervalPicker(const std::string& name) {
    auto w = F::New<kplGui3dTavTimeIntervalPickerPro>("CreateTimeIntervalPicker");
    F::Finish(*w.get(), F::AppArea(), static_cast<int>(F::AppAlignment()), false, name);
    return w;
}

// Row text is requested, so creation throws when the widget has no text.
kplControllerRef<kplIGui3dTavRowTimeIntervalProController>
vnFactoryCreators::CreateTimeIntervalRow(const std::string& name) {
    auto w = F::New<kplGui3dTavRowTimeIntervalPro>("CreateTimeIntervalRow");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

kplControllerRef<kplIGui3dTavRowDatePickerProController>
vnFactoryCreators::CreateDatePickerRow(const std::string& name) {
    auto w = F::New<kplGui3dTavRowDatePickerPro>("CreateDatePickerRow");
    F::Finish(*w.get(), F::Row(), kCenter, true, name);
    return w;
}

// Combines the full-width size with centring and has a fixed name, "_timeline", which every time
// line shares. Code that looks the object up by name depends on that exact string.
kplControllerRef<kplIGui3dTavTimeLineProController> vnFactoryCreators::CreateTimeLine() {
    auto w = F::New<kplGui3dTavTimeLinePro>("CreateTimeLine");
    F::Finish(*w.get(), F::FullWidthRow(), kCenter, false, "_timeline");
    return w;
}

void vnFactoryCreators::InstallSchedules() {
    vnFactory::InstallCreateRowScheduler(&CreateRowScheduler);
    vnFactory::InstallCreateTimeIntervalPicker(&CreateTimeIntervalPicker);
    vnFactory::InstallCreateTimeIntervalRow(&CreateTimeIntervalRow);
    vnFactory::InstallCreateDatePickerRow(&CreateDatePickerRow);
    vnFactory::InstallCreateTimeLine(&CreateTimeLine);
}

// Keep one line here for each line in InstallSchedules, so that no slot goes on holding a creator
// after uninstalling.
void vnFactoryCreators::UninstallSchedules() {
    vnFactory::InstallCreateRowScheduler({});
    vnFactory::InstallCreateTimeIntervalPicker({});
    vnFactory::InstallCreateTimeIntervalRow({});
    vnFactory::InstallCreateDatePickerRow({});
    vnFactory::InstallCreateTimeLine({});
}

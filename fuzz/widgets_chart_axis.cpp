// Arbitrary inputs of a chart axis: value range, x window, label font size, the three colour texts,
// the x-axis kind, the text locale's culture name and the chart's date. The input is read as five
// doubles, one byte of kind, one of month and then five texts separated by newlines (three colours,
// the title and the culture name). Never a crash and never a hang: the axis builds, or fails with a
// kplException for a colour it cannot use; its geometry and its document are written every time.
#include "core/kplException.h"
#include "platform/Culture.h"
#include "platform/EngineLog.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "widgets/charts/ChartModel.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    double Double() {
        double v = 0;
        if (size >= sizeof v) {
            std::memcpy(&v, data, sizeof v);
            data += sizeof v;
            size -= sizeof v;
        }
        return v;
    }
    std::uint8_t Byte() {
        if (!size) return 0;
        --size;
        return *data++;
    }
    std::string Line() {
        std::string s;
        while (size) {
            const char c = static_cast<char>(Byte());
            if (c == '\n') break;
            s += c;
        }
        return s;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Assets::vn::Models::Chart::ChartModel;
    Reader in{data, size};
    const double min = in.Double(), max = in.Double(), zoomMin = in.Double(), zoomMax = in.Double();
    const double font = in.Double();
    const auto kind = static_cast<Assets::vn::Extension::EAxisXType>(in.Byte() % 5);
    const int month = in.Byte() % 12 + 1;
    const std::string axis = in.Line(), grid = in.Line(), text = in.Line(), title = in.Line(), culture = in.Line();

    const platform::CultureScope keep(platform::Culture::Current());
    const std::string previous = kplGui3dMeshText::localeName();
    kplGui3dMeshText::set_locale(culture);
    try {
        auto item = std::make_shared<ChartAxisModel>(min, max, title, axis, grid, text, kind, zoomMin, zoomMax, font,
                                                     *platform::DateTime::FromParts(2024, month, 1));
        ChartModel model;
        model.AddChartItem(item);
        const auto first = item->Property();
        const auto second = item->Property();
        if (first.Lines.size() != second.Lines.size()) __builtin_trap(); // a second read must not add segments
        (void)model.DrawGraphic();
    } catch (const kpl::kplException&) {
        // a colour the axis cannot use
    }
    kplGui3dMeshText::set_locale(previous);
    return 0;
}

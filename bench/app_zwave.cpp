// ZwaveDeviceConfiguration::XmlToZwaveDeviceConfiguration on a generated description of
// 250 and of 2000 parameters, each time beside parsing the same text alone. The figures
// to watch are "read_over_parse" of BM_ReadRatio (reading every parameter over parsing
// the text, in the same run): it stays about the same for both sizes, as reading the
// whole list takes time in proportion to the text.
#include "core/kplXml.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "services/ZwaveDeviceConfiguration.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string MakeDescription(int parameters) {
    std::string xml = "<ZWaveDevice><deviceDescription><productName>Multi sensor</productName></deviceDescription>"
                      "<configParams>";
    for (int i = 0; i < parameters; ++i) {
        const std::string n = std::to_string(i);
        xml += "<configParam number=\"" + n +
               "\" size=\"1\" default=\"0\" type=\"range\"><name><lang xml:lang=\"en\">"
               "Parameter " +
               n + "</lang><lang xml:lang=\"de\">Parameter " + n +
               "</lang></name><description><lang "
               "xml:lang=\"en\">What parameter " +
               n + " does</lang></description>";
        for (int v = 0; v < 3; ++v)
            xml += "<value from=\"" + std::to_string(v * 10) + "\" to=\"" + std::to_string(v * 10 + 9) +
                   "\"><description><lang xml:lang=\"en\">Range " + std::to_string(v) + "</lang></description></value>";
        xml += "</configParam>";
    }
    return xml + "</configParams></ZWaveDevice>";
}

void BM_ReadRatio(benchmark::State& state) {
    platform::EngineLog::SetQuiet(true);
    const std::string xml = MakeDescription(static_cast<int>(state.range(0)));
    platform::RealClock clock;
    double read = 0, parse = 0;
    for (auto _ : state) {
        auto t0 = clock.Now();
        auto list = ZwaveDeviceConfiguration::XmlToZwaveDeviceConfiguration(xml);
        benchmark::DoNotOptimize(list);
        auto t1 = clock.Now();
        auto doc = kpl::kplXml::Parse(xml);
        benchmark::DoNotOptimize(doc);
        auto t2 = clock.Now();
        read += std::chrono::duration<double>(t1 - t0).count();
        parse += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["read_over_parse"] = parse > 0 ? read / parse : 0;
    state.counters["description_kB"] = static_cast<double>(xml.size()) / 1024.0;
}
BENCHMARK(BM_ReadRatio)->Arg(250)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

#include "tests/support/ChartResponder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace tavtest {

namespace {

using kpl::Ruvo::Frame;

bool IsWrite(const Frame& frame) {
    return frame.scope() == kpl::EProtocolDataFrameScope::Write ||
           frame.scope() == kpl::EProtocolDataFrameScope::Physical;
}

std::string Text(const Frame& frame) {
    if (frame.typeValue() == kpl::EValue::CharString) return frame.GetAsString();
    return std::to_string(static_cast<int>(frame.GetAsUChar()));
}

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    return buffer;
}

} // namespace

ChartResponder::ChartResponder(TestServer& server) : m_server(server), m_state(std::make_shared<State>()) {}

void ChartResponder::Serve(std::uint32_t chartId, std::uint32_t pulseId, std::string document, std::uint32_t viewId,
                           std::uint32_t dateId, bool resetPulse) {
    Frame value;
    value.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    value.SetParameterID(chartId);
    value.SetAsString(document);
    const auto record = [state = m_state](const Frame& frame) {
        std::lock_guard lock(state->mutex);
        state->writes.push_back({frame.parameterID(), Text(frame)});
    };
    m_server.SetHandler(
        pulseId, [record, value, pulseId, resetPulse](TestServer& server, const ConnectionInfo&, const Frame& f) {
            if (!IsWrite(f)) return false;
            record(f);
            if (f.typeValue() == kpl::EValue::CharString || f.GetAsUChar() != 1)
                return resetPulse; // kept as it is, or stored and echoed
            server.SetParameterValue(value.parameterID(), value);
            server.SendToMonitors(value);
            if (!resetPulse) return false; // the built-in handling stores and echoes the 1
            Frame done;
            done.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
            done.SetParameterID(pulseId);
            done.SetAsUChar(0);
            server.SendToMonitors(done);
            return true;
        });
    for (std::uint32_t id : {viewId, dateId}) {
        if (!id) continue;
        m_server.SetHandler(id, [record](TestServer& server, const ConnectionInfo&, const Frame& f) {
            if (!IsWrite(f)) return false;
            record(f);
            // the server takes the choice and tells every client
            Frame echo = f;
            echo.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
            server.SendToMonitors(echo);
            return true;
        });
    }
}

std::vector<ChartResponder::Write> ChartResponder::Writes() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->writes;
}

std::string ChartResponder::DayDocument(double max) {
    // The power in kW over the five minutes that start at minute `m` of the day; `jitter` is a
    // fixed sequence, so that the document is the same on every run.
    std::uint32_t seed = 20300210;
    const auto jitter = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) - 0.5;
    };
    const auto between = [](int m, double from, double to) { return m >= from * 60 && m < to * 60; };
    std::vector<double> power;
    for (int m = 0; m < 24 * 60; m += 5) {
        double p = 0.11 + 0.02 * jitter(); // stand-by: router, clocks, the heating's pump
        // the fridge's compressor: about twenty minutes in each hour, a little later every hour
        if ((m + 7 * (m / 60)) % 60 < 20) p += 0.08;
        if (between(m, 6.5, 8.5)) p += 0.12 + 0.04 * jitter();   // lights and the radio
        if (between(m, 6.75, 6.84)) p += 0.75;                   // the coffee machine heats up
        if (between(m, 7.17, 7.25)) p += 0.8;                    // the kettle
        if (between(m, 7.33, 7.42)) p += 0.55;                   // the toaster
        if (between(m, 9, 12)) p += 0.05;                        // a laptop
        if (between(m, 12.25, 12.34)) p += 0.7;                  // the microwave
        if (between(m, 12.4, 12.75)) p += 0.35 + 0.1 * jitter(); // the hob
        if (between(m, 14, 14.34)) p += 0.8 + 0.05 * jitter();   // the washing machine heats its water
        if (between(m, 14.34, 15.25)) p += 0.12 + 0.05 * jitter();
        if (between(m, 15.25, 15.42)) p += 0.35;                   // and spins
        if (between(m, 17.5, 23)) p += 0.14 + 0.03 * jitter();     // lights
        if (between(m, 18.5, 19.5)) p += (m / 5) % 3 ? 0.75 : 0.3; // the oven keeps its heat
        if (between(m, 19.5, 23)) p += 0.1;                        // the television
        if (between(m, 20.5, 20.75)) p += 0.7;                     // the dishwasher heats its water
        if (between(m, 20.75, 21.5)) p += 0.08;
        power.push_back(std::max(0.05, p));
    }
    std::string bars, points;
    for (int h = 0; h < 24; ++h) {
        double kWh = 0;
        for (int k = 0; k < 12; ++k) kWh += power[static_cast<std::size_t>(h * 12 + k)] / 12;
        if (h) bars += ",";
        bars += R"({"x":")" + Number(h / 24.0) + R"(","w":")" + Number(0.8 / 24) + R"(","steps":[")" + Number(kWh) +
                R"("],"rgba":["40C0F0C0"]})";
    }
    for (std::size_t i = 0; i <= power.size(); ++i) {
        // the day's last reading closes the line at midnight
        const double p = power[std::min(i, power.size() - 1)];
        if (i) points += ",";
        points += R"({"x":")" + Number(static_cast<double>(i) / static_cast<double>(power.size())) + R"(","y":")" +
                  Number(p) + R"("})";
    }
    const std::string range = R"("min":"0","max":")" + Number(max) + R"(")";
    return R"({"text":[],"data":[{"name":"kWh|Energy","type":"column","charttype":"day",)" + range +
           R"(,"bg_rgba":"00000000","text_rgba":"FFFFFFFF","grid_rgba":"FFFFFF30","axis_rgba":"F0A030FF","bars":[)" +
           bars + R"(]},{"name":"kW|Power","type":"line",)" + range +
           R"(,"bg_rgba":"00000000","rgba":"F0A030FF","points":[)" + points + "]}]}";
}

} // namespace tavtest

#include "tests/support/ChartResponder.h"

#include <cmath>
#include <cstdio>
#include <utility>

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
    std::string bars, points;
    for (int q = 0; q < 96; ++q) {
        const double t = q / 96.0;
        const double e =
            0.08 + 0.5 * std::exp(-std::pow((t - 0.33) / 0.07, 2)) + 0.7 * std::exp(-std::pow((t - 0.8) / 0.09, 2));
        if (q) bars += ",";
        bars += R"({"x":")" + Number(t) + R"(","w":")" + Number(0.8 / 96) + R"(","steps":[")" + Number(e / 2) +
                R"("],"rgba":["40C0F0C0"]})";
    }
    for (int m = 0; m <= 288; ++m) {
        const double t = m / 288.0;
        const double p = 0.1 + 0.45 * std::exp(-std::pow((t - 0.33) / 0.05, 2)) +
                         0.6 * std::exp(-std::pow((t - 0.8) / 0.07, 2)) + 0.03 * std::sin(m * 0.9);
        if (m) points += ",";
        points += R"({"x":")" + Number(t) + R"(","y":")" + Number(p) + R"("})";
    }
    const std::string range = R"("min":"0","max":")" + Number(max) + R"(")";
    return R"({"text":[],"data":[{"name":"kWh|Energy","type":"column","charttype":"day",)" + range +
           R"(,"bg_rgba":"00000000","text_rgba":"FFFFFFFF","grid_rgba":"FFFFFF30","axis_rgba":"F0A030FF","bars":[)" +
           bars + R"(]},{"name":"kW|Power","type":"line",)" + range +
           R"(,"bg_rgba":"00000000","rgba":"F0A030FF","points":[)" + points + "]}]}";
}

} // namespace tavtest

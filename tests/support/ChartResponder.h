#pragma once
// ChartResponder: the server's side of a chart node. A write of 1 to the chart's
// enable-data-receive pulse is answered, as the server's chart service does, with the chart
// node's value (a chart document) to every monitor connection, and the pulse goes back to 0 (so
// the app's next refresh tick writes it again). Every write to the pulse, the view selector and
// the date selector is kept, in order (the server's own record of Received() holds them too).
#include "tests/support/TestServer.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tavtest {

class ChartResponder {
public:
    struct Write {
        std::uint32_t parameterId = 0;
        std::string text; // a byte as its number, a text as it is
    };

    explicit ChartResponder(TestServer& server);

    // Answers the pulse `pulseId` with `document` as the value of `chartId`; the view and date
    // selectors (0: none) are only recorded. With `resetPulse` false the pulse keeps the 1 the
    // app wrote (a server that leaves it to the app to end the request).
    void Serve(std::uint32_t chartId, std::uint32_t pulseId, std::string document, std::uint32_t viewId = 0,
               std::uint32_t dateId = 0, bool resetPulse = true);
    std::vector<Write> Writes() const;

    // A day of a household meter's readings: 24 hourly columns of the energy used under a line
    // of the power in five-minute means, on the range 0 to `max`, which the day's highest
    // reading (about 1.1) nearly reaches. The house's own loads make the day: the stand-by and
    // the fridge's compressor all day, breakfast, lunch, a washing machine in the afternoon,
    // cooking, television and a dishwasher in the evening.
    static std::string DayDocument(double max = 1.2);

private:
    struct State {
        mutable std::mutex mutex;
        std::vector<Write> writes;
    };
    TestServer& m_server;
    std::shared_ptr<State> m_state;
};

} // namespace tavtest

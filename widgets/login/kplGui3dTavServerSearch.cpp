/*
 * Forwards the search calls to one process-wide source and limits how often failures reach the
 * log. Source, clock and last log time share a single state object, created on first use.
 */
#include "widgets/login/kplGui3dTavServerSearch.h"

#include "core/Console.h"
#include "protocol/TavSearch.h"

#include <optional>
#include <string>
#include <utility>

namespace {

class TavSearchSource final : public kplGui3dTavServerSearch::Source {
public:
    void Start() override { kpl::Ruvo::TavSearch::Start(); }
    void Stop() override { kpl::Ruvo::TavSearch::Stop(); }
    kpl::Ruvo::ITavEventPtr DequeueEvent() override { return kpl::Ruvo::TavSearch::DequeueEvent(); }
};

struct State {
    std::shared_ptr<kplGui3dTavServerSearch::Source> source = std::make_shared<TavSearchSource>();
    platform::IClock* clock = nullptr;
    std::optional<std::chrono::steady_clock::time_point> lastFailureLog;
};

State& state() {
    static State s;
    return s;
}

platform::IClock& pace_clock() {
    static platform::RealClock real;
    return state().clock ? *state().clock : real;
}

} // namespace

void kplGui3dTavServerSearch::Install(std::shared_ptr<Source> source) {
    // A null argument brings back the default source, so the forwarding calls below can use the
    // pointer unchecked.
    state().source = source ? std::move(source) : std::make_shared<TavSearchSource>();
    state().lastFailureLog.reset();
}

void kplGui3dTavServerSearch::set_clock(platform::IClock* c) {
    state().clock = c;
    // A time read from the previous clock cannot be compared with the new one, so the next failure
    // is logged at once.
    state().lastFailureLog.reset();
}

void kplGui3dTavServerSearch::Start() { state().source->Start(); }
void kplGui3dTavServerSearch::Stop() { state().source->Stop(); }
kpl::Ruvo::ITavEventPtr kplGui3dTavServerSearch::DequeueEvent() { return state().source->DequeueEvent(); }

void kplGui3dTavServerSearch::ReportFailure(const std::exception& e) {
    const auto now = pace_clock().Now();
    auto& last = state().lastFailureLog;
    // A dropped failure leaves the stored time alone: after a line at 0 ms, one at 999 ms is
    // dropped and one at 1000 ms is logged.
    if (last && now - *last < kFailureLogInterval) return;
    last = now;
    kpl::Console::WriteLine("kplGui3dTavEditLoginPro: the server search failed: " + kpl::Console::ExceptionText(e));
}

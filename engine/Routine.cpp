/*
 * Implements how timed routines suspend, nest and fail. Each wait records its kind and starting
 * frame in the RoutineState that a started routine shares with the routines nested in it. Awaiting
 * a routine moves the state's leaf to the child, and the child's end moves it back to the parent.
 * A coroutine without a state still suspends, but its wait is recorded nowhere.
 */
#include "engine/Routine.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // unhandled_exception runs before the final suspend, so a failed child is already marked here
    // and its parent is not resumed: one exception ends the whole chain.
    if (p.continuation && p.state && !p.state->failed && !p.state->ended) {
        // A nested routine ended: go on with the one that awaited it.
        p.state->leaf = p.continuation;
        return p.continuation;
    }
    // Gives control back to whoever resumed the chain.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {}
    std::string name = state ? state->name : std::string();
    Log::Error("routine '" + name + "' ended by an exception: " + what);
    if (state) state->failed = true;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(handle_type parent) noexcept {
    RoutineState* st = parent.promise().state;
    // The child needs the state before its first step, because its own waits find it through the
    // promise.
    child.promise().state = st;
    child.promise().continuation = parent;
    if (st) st->leaf = child;
    return child; // the nested routine's first step runs at once
}

namespace {
RoutineState* StateOf(Routine::handle_type h) { return h.promise().state; }
} // namespace

void NextFrame::await_suspend(Routine::handle_type h) const noexcept {
    if (RoutineState* st = StateOf(h)) {
        st->wait = RoutineState::EWait::NextFrame;
        st->waitFrame = st->world->time().frameCount;
    }
}

void WaitSeconds::await_suspend(Routine::handle_type h) const noexcept {
    if (RoutineState* st = StateOf(h)) {
        const World::TimeState& t = st->world->time();
        st->waitFrame = t.frameCount;
        // Written as a negation so that NaN also waits for just the next frame.
        if (!(seconds > 0.0f)) {
            st->wait = RoutineState::EWait::NextFrame;
            return;
        }
        st->wait = RoutineState::EWait::Seconds;
        // Counts from the frame's start time, not from the moment of the call: 0.5 s begun at
        // 2,000,000,000 ns ends at 2,500,000,000 ns.
        st->untilNs = t.timeNs + static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e9));
    }
}

// An empty condition counts as fulfilled, so it is never stored or called.
bool WaitUntil::await_ready() const { return !condition || condition(); }

void WaitUntil::await_suspend(Routine::handle_type h) {
    if (RoutineState* st = StateOf(h)) {
        st->wait = RoutineState::EWait::Until;
        st->waitFrame = st->world->time().frameCount;
        st->condition = std::move(condition);
    }
}

} // namespace engine

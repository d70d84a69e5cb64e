#pragma once
// Timed routines: C++20 coroutines that a component runs across frames.
//
//   engine::Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) {
//           Toggle();
//           co_await engine::WaitSeconds{0.5f};   // scaled time
//       }
//       co_await engine::NextFrame{};
//       co_await engine::WaitUntil{[this] { return ready_; }};
//       co_await OtherRoutine();                    // runs it to its end first
//   }
//   StartRoutine("Blink", Blink(3));
//
// A routine starts suspended and runs only when a component starts it; its first step
// (up to its first wait) then runs at once, inside the start call. An exception that
// leaves a routine is written to the engine log and ends the routine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class Component;
class World;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> continuation; // the routine awaiting this one

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using handle_type = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(handle_type h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool valid() const { return static_cast<bool>(m_handle); }
    handle_type release() { return std::exchange(m_handle, {}); }

    // Awaiting a routine inside another runs it (first step at once) and resumes the
    // outer one when it ends.
    struct Awaiter {
        handle_type child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(handle_type parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return {m_handle}; }
    Awaiter operator co_await() && noexcept { return {m_handle}; }

private:
    handle_type m_handle;
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose start time (scaled) is at least `seconds` after the
// start time of the frame in which the wait began. Zero or less waits for the next frame.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const noexcept;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise checks it once per frame
// and resumes in the first frame in which it holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const;
    void await_suspend(Routine::handle_type h);
    void await_resume() const noexcept {}
};

// Identifies one started routine (for stopping it or asking whether it still runs).
struct RoutineRef {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineRef a, RoutineRef b) { return a.id == b.id; }
};

// Book-keeping of one started routine; owned by the world's scheduler.
struct RoutineState {
    enum class EWait { None, NextFrame, Seconds, Until };

    std::uint64_t id = 0;
    World* world = nullptr;
    Component* owner = nullptr;
    std::string name;
    Routine::handle_type root; // the started coroutine
    Routine::handle_type leaf; // the innermost coroutine now awaiting
    EWait wait = EWait::None;
    std::int64_t waitFrame = 0; // frame in which the wait began
    std::int64_t untilNs = 0;   // scaled time the wait ends at
    std::function<bool()> condition;
    bool running = false;       // inside a step right now
    bool stopRequested = false; // stopped from inside its own step
    bool ended = false;         // finished, failed or stopped
    bool failed = false;
};

} // namespace engine

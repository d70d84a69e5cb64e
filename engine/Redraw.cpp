/*
 * Keeps the redraw flags as atomics that marks set and BeginFrame clears before drawing starts, so
 * a mark another thread makes during the drawing counts for the following frame. wholeFrameDue
 * must be read before BeginFrame, which clears it.
 */
#include "engine/Redraw.h"

#include <atomic>

namespace engine {
namespace {
// Dirty from the start: the first frame always draws.
constinit std::atomic<bool> g_dirty{true};
constinit std::atomic<bool> g_whole{true};
constinit std::atomic<std::uint64_t> g_frames{0};

// Per thread, so only the drawing thread's marks are ignored; BeginFrame and EndFrame must
// therefore run on the same thread.
constinit thread_local bool t_drawing = false;
} // namespace

void Redraw::MarkDirty() {
    if (t_drawing) return;
    g_whole.store(true, std::memory_order_relaxed);
    g_dirty.store(true, std::memory_order_relaxed);
}

void Redraw::MarkSceneChanged() {
    if (!t_drawing) g_dirty.store(true, std::memory_order_relaxed);
}

bool Redraw::wholeFrameDue() { return g_whole.load(std::memory_order_relaxed); }

bool Redraw::isDirty() { return g_dirty.load(std::memory_order_relaxed); }

void Redraw::BeginFrame() {
    g_whole.store(false, std::memory_order_relaxed);
    g_dirty.store(false, std::memory_order_relaxed);
    t_drawing = true;
}

void Redraw::EndFrame(bool drew) {
    t_drawing = false;
    if (drew) g_frames.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Redraw::framesDrawn() { return g_frames.load(std::memory_order_relaxed); }

} // namespace engine

/*
 * Runs the slides of a container and decides what a request does while another slide is under way.
 * Show, Hide and OutAndIn check m_isHide and the two running counts, then slide_in or slide_out
 * starts a timed run whose callbacks raise the events and update that state. Shared In and Out
 * records let a later Hide change a slide already started.
 */
#include "widgets/containers/kplGui3dTavSlidingList.h"

#include "engine/SceneObject.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/containers/kplGui3dTavListSlide.h"

namespace {

void Raise(kplGui3dTavSlidingList::Event* event) {
    if (event) (*event)();
}

} // namespace

kplGui3dTavSlidingList::kplGui3dTavSlidingList(kplIGui3dItem* item, Rules rules)
    : m_item(item), m_rules(std::move(rules)) {}

void kplGui3dTavSlidingList::Show() {
    // The count matters when flagAtStart is false, as m_isHide then stays true during the slide
    // in. In that mode a Show during a plain slide out is ignored too, because m_isHide is still
    // false.
    if (!m_isHide || m_runningIn > 0) return;
    slide_in();
}

void kplGui3dTavSlidingList::Hide() {
    if (m_isHide) {
        // A slide in whose end isHide waits for: the last request wins, so it turns back
        // from where it is (its end events never come; the slide out raises its own).
        if (m_runningIn > 0 && !m_rules.flagAtStart) {
            cancel_in();
            slide_out(false);
        }
        return;
    }
    if (m_runningOut > 0) {
        // Already going out: no second slide, and no way back in at its end.
        if (std::shared_ptr<Out> out = std::move(m_pendingTurn)) {
            // end_out reads this same record, so clearing turn here stops the return. The move
            // emptied m_pendingTurn, so a further Hide changes nothing.
            out->turn = false;
            // A silent turn becomes a real hide midway, so it makes up for the start event and
            // flag it skipped.
            if (!out->likeHide) {
                out->likeHide = true;
                Raise(m_rules.outStarted);
                if (m_rules.flagAtStart) m_isHide = true;
            }
        }
        return;
    }
    slide_out(false);
}

void kplGui3dTavSlidingList::OutAndIn() {
    if (m_isHide || m_runningOut > 0) return;
    slide_out(true);
}

void kplGui3dTavSlidingList::slide_in() {
    engine::SceneObject* obj = m_item ? m_item->gameObject() : nullptr;
    if (!obj || !m_rules.shown) return;
    ++m_runningIn;
    auto in = std::make_shared<In>();
    m_runningInSlide = in;
    // The callbacks hold this object, so the owner must stop the slides before destroying it. The
    // target place is read once, here, and stays fixed for the whole slide.
    kplGui3dTavListSlide::Run(*obj, {.started =
                                         [this] {
                                             // Start handlers still see the old isHide; end
                                             // handlers see the new one.
                                             Raise(m_rules.inStarted);
                                             if (m_rules.flagAtStart) m_isHide = false;
                                         },
                                     .apply =
                                         [in, move = kplGui3dTavListSlide::Move(*m_item, m_rules.shown())](float t) {
                                             if (!in->cancelled) move(t);
                                         },
                                     .ended =
                                         [this, in] {
                                             // cancel_in has already lowered the count, so a
                                             // cancelled slide must not lower it again.
                                             if (in->cancelled) return;
                                             if (m_runningInSlide == in) m_runningInSlide.reset();
                                             --m_runningIn;
                                             if (!m_rules.flagAtStart) m_isHide = false;
                                             Raise(m_rules.inEnded);
                                         }});
}

void kplGui3dTavSlidingList::cancel_in() {
    // Its clip runs out without moving the item or ending anything.
    if (std::shared_ptr<In> in = std::move(m_runningInSlide)) {
        in->cancelled = true;
        --m_runningIn;
    }
}

void kplGui3dTavSlidingList::slide_out(bool turn) {
    engine::SceneObject* obj = m_item ? m_item->gameObject() : nullptr;
    if (!obj || !m_rules.hidden) return;
    ++m_runningOut;
    // A plain Hide gives true; an out-and-in gives the value of turnLikeHide.
    auto out = std::make_shared<Out>(Out{.turn = turn, .likeHide = !turn || m_rules.turnLikeHide});
    if (turn) m_pendingTurn = out;
    kplGui3dTavListSlide::Run(*obj, {.started =
                                         [this, out] {
                                             if (!out->likeHide) return;
                                             Raise(m_rules.outStarted);
                                             if (m_rules.flagAtStart) m_isHide = true;
                                         },
                                     .apply = kplGui3dTavListSlide::Move(*m_item, m_rules.hidden()),
                                     .ended = [this, out] { end_out(out); }});
}

void kplGui3dTavSlidingList::end_out(const std::shared_ptr<Out>& out) {
    --m_runningOut;
    if (m_pendingTurn == out) m_pendingTurn.reset();
    if (out->likeHide) {
        if (!m_rules.flagAtStart) m_isHide = true;
        Raise(m_rules.outEnded);
    }
    if (!out->turn) return;
    // The turn: out of view now, so the slide in follows at once.
    m_isHide = true;
    // Show returns at once unless m_isHide is true, and a silent turn has left it false until now,
    // so the flag is set first.
    Show();
}

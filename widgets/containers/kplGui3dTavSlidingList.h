#pragma once
// kplGui3dTavSlidingList: the show-and-hide of the tab list and the row list. The
// container slides between a shown and a hidden place (kplGui3dTavListSlide); the two
// lists differ only by their Rules: the two places, which of their events each slide
// raises, and whether isHide follows a slide from its start or from its end.
//
//   Show   (when hidden): the slide in.
//   Hide   (when shown): the slide out.
//   OutAndIn (when shown): the slide out, and at its end at once the slide in, so the
//          owner replaces the content at the turn; half a second in all.
//
// Overlaps: a Show while a slide in runs is ignored (it would raise the start of the
// slide in again); a Hide while a slide out runs starts no second slide and cancels the
// turn of an out-and-in, so the container stays out of view with isHide true. A Show
// while a slide out runs (when isHide already says hidden) or a Hide while a slide in
// runs (when isHide says shown) starts its slide at once; the one started last ends
// last and leaves the container at its place. A Hide while a slide in runs whose end
// isHide waits for (flagAtStart false) turns it back: the slide in stops where it is
// without its end event, and the slide out runs from there and raises its own.
#include "engine/Vector3.h"
#include "platform/Delegate.h"

#include <functional>
#include <memory>

class kplIGui3dItem;

class kplGui3dTavSlidingList {
public:
    using Event = kpl::Delegate<void()>;

    struct Rules {
        // The places, read when a slide starts.
        std::function<engine::Vector3()> shown;
        std::function<engine::Vector3()> hidden;
        // true: isHide changes as a slide starts; false: as it ends.
        bool flagAtStart = false;
        // The events (none: not raised) of the slide in and of the slide out, at their
        // start (before the first move) and at their end (after the last move).
        Event* inStarted = nullptr;
        Event* inEnded = nullptr;
        Event* outStarted = nullptr;
        Event* outEnded = nullptr;
        // The slide out of an out-and-in raises its events and sets isHide like a Hide
        // (false: it raises none and leaves isHide to the turn).
        bool turnLikeHide = false;
    };

    // `item` is the container's item, which outlives this object (both belong to the
    // container's scene object).
    kplGui3dTavSlidingList(kplIGui3dItem* item, Rules rules);

    bool isHide() const { return m_isHide; }
    bool isOnAnimation() const { return m_runningIn + m_runningOut > 0; }

    void Show();
    void Hide();
    void OutAndIn();

private:
    struct Out {
        bool turn = false;     // slides back in at its end
        bool likeHide = false; // raises the slide out's events and sets isHide
    };
    struct In {
        bool cancelled = false; // turned back by a Hide: no more moves, no end
    };
    void slide_in();
    void cancel_in();
    void slide_out(bool turn);
    void end_out(const std::shared_ptr<Out>& out);

    kplIGui3dItem* m_item;
    Rules m_rules;
    bool m_isHide = true;
    int m_runningIn = 0;
    int m_runningOut = 0;
    // The slide in that runs (at most one: a Show while it runs is ignored).
    std::shared_ptr<In> m_runningInSlide;
    // The out-and-in whose turn is still to come, while its slide out runs.
    std::shared_ptr<Out> m_pendingTurn;
};

/*
 * Leaves the paging to a kplGui3dPageCarousel and turns its two hooks into this controller's
 * events, sending the carousel's current arrays along with each interaction phase.
 */
#include "toolkit/panels/kplGui3dTabProController.h"

#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"

// m_pages is declared after the events, so it is built last and destroyed first, and its hooks
// find them alive.
kplGui3dTabProController::kplGui3dTabProController()
    : m_pages(this, {.changed = [this] { m_onChangedCallback(this); },
                     .interact = [this](kplGui3dPageCarousel::EPhase phase) { raise(phase); }}) {}

kplGui3dTabProController::~kplGui3dTabProController() = default;

kplIGui3dItem* kplGui3dTabProController::item() const { return m_pages.item(); }
kplIGui3dMeshText* kplGui3dTabProController::text() const { return m_pages.text(); }

void kplGui3dTabProController::raise(kplGui3dPageCarousel::EPhase phase) {
    using P = kplGui3dPageCarousel::EPhase;
    // A phase other than Start or Step goes to the end event.
    kplGui3dTabProChangeEvent& event = phase == P::Start  ? m_onInteractStartCallback
                                       : phase == P::Step ? m_onInteractCallback
                                                          : m_onInteractEndCallback;
    event(this, m_pages.indices(), m_pages.deltas(), m_pages.positions(), m_pages.rotations());
}

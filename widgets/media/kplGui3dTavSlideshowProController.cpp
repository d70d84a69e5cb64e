/*
 * Forwards the widget's work to the carousel in m_pages and turns the carousel's two callbacks
 * into this widget's own delegates, with the controller as sender.
 */
#include "widgets/media/kplGui3dTavSlideshowProController.h"

#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"

// Both lambdas capture this, so they rely on the controller staying at one address; m_pages is
// declared last, so it is destroyed before the delegates they raise.
kplGui3dTavSlideshowProController::kplGui3dTavSlideshowProController()
    : m_pages(this, {.changed = [this] { m_onChangedCallback(this); },
                     .interact = [this](kplGui3dPageCarousel::EPhase phase) { raise(phase); }}) {}

kplGui3dTavSlideshowProController::~kplGui3dTavSlideshowProController() = default;

void kplGui3dTavSlideshowProController::onAwake(engine::Component* behaviour) {
    // both switches start off: no arrows, no strip, the pages get the whole item
    m_pages.set_arrows(false);
    m_pages.set_strip(false);
    m_pages.onAwake(behaviour);
    m_pages.set_arrows(false);
}

kplIGui3dItem* kplGui3dTavSlideshowProController::item() const { return m_pages.item(); }
kplIGui3dMeshText* kplGui3dTavSlideshowProController::text() const { return m_pages.text(); }

void kplGui3dTavSlideshowProController::raise(kplGui3dPageCarousel::EPhase phase) {
    using P = kplGui3dPageCarousel::EPhase;
    // Bound by reference so the handlers on the member itself run; any phase other than Start or
    // Step falls through to the end callback.
    kplGui3dTavSlideshowProChangeEvent& event = phase == P::Start  ? m_onInteractStartCallback
                                                : phase == P::Step ? m_onInteractCallback
                                                                   : m_onInteractEndCallback;
    // The record is read at this moment, so the carousel must fill it before reporting a phase.
    event(this, m_pages.indices(), m_pages.deltas(), m_pages.positions(), m_pages.rotations());
}

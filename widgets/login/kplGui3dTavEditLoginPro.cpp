/*
 * Ties the server search to the component's life: it starts the search, passes at most one found
 * address a frame to the controller's handlers, and stops the search when the panel closes.
 */
#include "widgets/login/kplGui3dTavEditLoginPro.h"

#include "core/Console.h"
#include "protocol/TavEvent.h"
#include "widgets/login/kplGui3dTavServerSearch.h"

#include <exception>

void kplGui3dTavEditLoginPro::OnCreate() {
    kplGui3dPanelShell::OnCreate();
    // The controller raises onClose from its onDestroy, which is how teardown reaches Stop.
    controller().onClose() += [this](kplIGui3dTavEditLoginProController*) { Stop(); };
}

void kplGui3dTavEditLoginPro::OnStart() {
    try {
        kplGui3dTavServerSearch::Start();
    } catch (const std::exception& e) {
        kplGui3dTavServerSearch::ReportFailure(e);
    }
}

void kplGui3dTavEditLoginPro::OnUpdate() {
    try {
        const kpl::Ruvo::ITavEventPtr event = kplGui3dTavServerSearch::DequeueEvent();
        // Any other kind of event has already left the queue here and is dropped, using up this
        // frame's turn.
        if (!event || event->eType() != kpl::Ruvo::tav_event::EType::Found) return;
        const kpl::Ruvo::TavEventFound* found = event->eventFound();
        kplIGui3dTavEditLoginProAutoSearchEvent& handlers = controller().onFoundNewTav();
        if (found && !handlers.Empty()) handlers(found->address());
    } catch (const std::exception& e) {
        kplGui3dTavServerSearch::ReportFailure(e);
    }
}

void kplGui3dTavEditLoginPro::Stop() {
    try {
        kplGui3dTavServerSearch::Stop();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

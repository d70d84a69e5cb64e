/*
 * Sends values for one parameter and tracks whether an answer is due. The SendValue overloads
 * differ only in the command they pass to the shared send, and _onData is the way back that ends
 * the wait.
 */
#include "floorplan/widgets/kplRuvoParameterController.h"

#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "protocol/IFrame.h"

kplRuvoParameterController::kplRuvoParameterController() {
    // Bound first, so handlers added later find the flag already cleared. set_onDataCallback
    // replaces the whole list, this binding included.
    _onDataCallback += kpl::Bind(this, &kplRuvoParameterController::_onData);
}

template <class Send>
void kplRuvoParameterController::send(Send&& send) {
    if (!_ruvoDriver) return;
    // Raised before the command, since an answer arriving during the call would otherwise have its
    // cleared flag set again.
    _bWaitingResponse = true;
    send(_ruvoDriver->driver().tav());
}

void kplRuvoParameterController::SendValue(const std::string& v) {
    send([&](kpl::Ruvo::ITavCommands& tav) { tav.SendParameterValueAsString(_uid, v, false); });
}

void kplRuvoParameterController::SendValue(float v) {
    send([&](kpl::Ruvo::ITavCommands& tav) { tav.SendParameterValueAsFloat(_uid, v, false); });
}

void kplRuvoParameterController::SendValue(std::uint8_t v) {
    send([&](kpl::Ruvo::ITavCommands& tav) { tav.SendParameterValueAsByte(_uid, v, false); });
}

void kplRuvoParameterController::SendValue(std::span<const std::uint8_t> v) {
    send([&](kpl::Ruvo::ITavCommands& tav) { tav.SendParameterValueAsArray(_uid, v, false); });
}

void kplRuvoParameterController::SendValue(std::uint32_t v) {
    send([&](kpl::Ruvo::ITavCommands& tav) { tav.SendParameterValueAsUint(_uid, v, false); });
}

void kplRuvoParameterController::_onData(const kpl::Ruvo::IFrame& frame) {
    const auto scope = frame.scope();
    if (scope == kpl::EProtocolDataFrameScope::Response || scope == kpl::EProtocolDataFrameScope::Physical)
        _bWaitingResponse = false;
}

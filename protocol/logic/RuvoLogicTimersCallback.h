#pragma once
// kpl::Ruvo::RuvoLogicTimersCallback: raises its delegates for the logic controller's reads,
// commands and acknowledgements.
#include "protocol/logic/RuvoLogicDelegatingCallback.h"

namespace kpl::Ruvo {

class RuvoLogicTimersCallback final : public RuvoLogicDelegatingCallback {
public:
    static constexpr const char* TypeName = "RuvoLogicTimersCallback";
    std::string typeName() const override { return TypeName; }
};

} // namespace kpl::Ruvo

#pragma once
// kpl::Ruvo::RuvoLogicGeneralCallback: raises its delegates for the logic controller's reads,
// commands and acknowledgements.
#include "protocol/logic/RuvoLogicDelegatingCallback.h"

namespace kpl::Ruvo {

class RuvoLogicGeneralCallback final : public RuvoLogicDelegatingCallback {
public:
    static constexpr const char* TypeName = "RuvoLogicGeneralCallback";
    std::string typeName() const override { return TypeName; }
};

} // namespace kpl::Ruvo

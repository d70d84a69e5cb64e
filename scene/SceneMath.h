#pragma once
// kpl::Ruvo::SceneMath: the comparison behind the nodes' interface-behaviour rules.
#include "core/MathRules.h"
#include "core/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kpl::Ruvo {

class SceneMath {
public:
    // The operands of the core's rules (their text forms are kpl::ToString's).
    using EOperands = kpl::MathRules::EOperands;

    // Equal: the two values have exactly the same text form (the integer 1 equals the
    // text "1"). The other operands are not implemented: they log
    // "Operand <name> not implemented" and give false. An absent value equals nothing.
    // Unlike kpl::MathRules::SimpleLogic, a float compares by its shortest digits and
    // an absent value or bytes give false without a log line.
    static bool SimpleLogic(EOperands eOperand, const kpl::Value& val0, const kpl::Value& val1);

    // The text form of a boxed value: decimal numbers in the invariant culture,
    // booleans "True" / "False"; none for an absent value or bytes.
    static std::optional<std::string> TextForm(const kpl::Value& value);
};

} // namespace kpl::Ruvo

#include "protocol/EVirtualKey.h"

namespace kpl::Ruvo {

std::string ToString(EVirtualKey e) {
    switch (e) {
    case EVirtualKey::Back: return "Back";
    case EVirtualKey::Return: return "Return";
    case EVirtualKey::Escape: return "Escape";
    case EVirtualKey::Delete: return "Delete";
    }
    return std::to_string(static_cast<std::uint32_t>(e));
}

} // namespace kpl::Ruvo

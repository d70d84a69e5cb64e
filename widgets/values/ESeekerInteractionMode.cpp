/*
 * Gives the mode's name, or its number in decimal for a value without one.
 */
#include "widgets/values/ESeekerInteractionMode.h"

std::string ToString(ESeekerInteractionMode e) {
    switch (e) {
    case ESeekerInteractionMode::Blink: return "Blink";
    case ESeekerInteractionMode::Selection: return "Selection";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

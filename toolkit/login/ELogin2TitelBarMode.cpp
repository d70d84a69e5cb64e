/*
 * Turns a title bar mode into its enumerator's name, or an undeclared value into its decimal
 * number.
 */
#include "toolkit/login/ELogin2TitelBarMode.h"

std::string ToString(ELogin2TitelBarMode e) {
    switch (e) {
    case ELogin2TitelBarMode::Normal: return "Normal";
    case ELogin2TitelBarMode::Back: return "Back";
    case ELogin2TitelBarMode::Edit: return "Edit";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

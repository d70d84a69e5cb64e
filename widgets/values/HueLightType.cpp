/*
 * Names the light type; any other value comes back as its number.
 */
#include "widgets/values/HueLightType.h"

std::string ToString(HueLightType e) {
    switch (e) {
    case HueLightType::RGB: return "RGB";
    case HueLightType::White: return "White";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

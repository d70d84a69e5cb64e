/*
 * Names a log kind by a switch, giving an unlisted value as its decimal number.
 */
#include "widgets/containers/ELogType.h"

std::string ToString(ELogType type) {
    switch (type) {
    case ELogType::Error: return "Error";
    case ELogType::Info: return "Info";
    case ELogType::Warning: return "Warning";
    }
    return std::to_string(static_cast<int>(type));
}

/*
 * Names a key pad; a value outside the two enumerators, say 2, gives "2".
 */
#include "widgets/remote/EKeyPadType.h"

std::string ToString(EKeyPadType keyPad) {
    switch (keyPad) {
    case EKeyPadType::KeyPadLeft: return "KeyPadLeft";
    case EKeyPadType::KeyPadRight: return "KeyPadRight";
    }
    return std::to_string(static_cast<int>(keyPad));
}

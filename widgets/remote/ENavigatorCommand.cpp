/*
 * Turns a navigator command into text that matches its enumerator letter for letter, so code
 * comparing the text must use the same spelling.
 */
#include "widgets/remote/ENavigatorCommand.h"

std::string ToString(ENavigatorCommand command) {
    switch (command) {
    case ENavigatorCommand::up: return "up";
    case ENavigatorCommand::down: return "down";
    case ENavigatorCommand::left: return "left";
    case ENavigatorCommand::rigth: return "rigth";
    case ENavigatorCommand::function0: return "function0";
    case ENavigatorCommand::function1: return "function1";
    case ENavigatorCommand::function2: return "function2";
    case ENavigatorCommand::function3: return "function3";
    case ENavigatorCommand::preset0: return "preset0";
    case ENavigatorCommand::preset1: return "preset1";
    case ENavigatorCommand::preset2: return "preset2";
    case ENavigatorCommand::preset3: return "preset3";
    case ENavigatorCommand::preset4: return "preset4";
    case ENavigatorCommand::preset5: return "preset5";
    case ENavigatorCommand::click: return "click";
    case ENavigatorCommand::unknow: return "unknow";
    }
    // Reached by a value without a case: 16 cast to the enum gives "16". An enumerator added
    // without its own case would also come out as a number.
    return std::to_string(static_cast<int>(command));
}

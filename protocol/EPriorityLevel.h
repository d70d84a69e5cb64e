#pragma once
#include "core/EPriorityLevel.h"

#include <string>

namespace kpl {

std::string ToString(EPriorityLevel e);

} // namespace kpl

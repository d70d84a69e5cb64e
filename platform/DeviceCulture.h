#pragma once
// The device's culture: the language and region of ICU's default locale, which ICU takes
// from the environment (LC_ALL, LC_MESSAGES, LANG). A thread's current culture is not
// changed by it.
#include "platform/Culture.h"

namespace platform {

// The culture of the device's language and region; en-US when they name no culture ICU knows.
const Culture& DeviceCulture();

} // namespace platform

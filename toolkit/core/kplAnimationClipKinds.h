#pragma once
// Shared step code of the moving clip kinds: the item from `userData` and the start and
// end values of the kind's type.
#include "toolkit/core/kplAnimationClip.h"

#include <stdexcept>
#include <string>

class kplIGui3dItem;

namespace kplAnimationClipDetail {

// The item the clip moves; throws when `userData` holds none.
kplIGui3dItem* ItemOf(const kplIAnimationClip& clip);

template <class T>
T ValueOf(const kplAnimationClipValue& v, const char* kind) {
    if (const T* p = std::get_if<T>(&v)) return *p;
    throw std::invalid_argument(std::string("The ") + kind + " clip's start and end values have the wrong type");
}

} // namespace kplAnimationClipDetail

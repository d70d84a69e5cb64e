/*
 * Answers from a cached value when one is set and otherwise throws a NotImplemented exception
 * naming the call.
 */
#include "services/AndroidUtility.h"

#include "core/kplException.h"

std::optional<std::string> AndroidUtility::m_pkgName;
std::optional<std::string> AndroidUtility::m_sdCardPath;

namespace {
// [[noreturn]] lets the callers below end without a return statement.
[[noreturn]] void NotAndroid(const char* call) {
    throw kpl::kplException(kpl::EError::NotImplemented, std::string("AndroidUtility::") + call + ": not on Android");
}
} // namespace

void* AndroidUtility::Activity() { NotAndroid("Activity"); }

std::string AndroidUtility::CurrentPkgName() {
    if (m_pkgName) return *m_pkgName;
    NotAndroid("CurrentPkgName");
}

std::string AndroidUtility::CurrentSDCardPath() {
    if (m_sdCardPath) return *m_sdCardPath;
    NotAndroid("CurrentSDCardPath");
}

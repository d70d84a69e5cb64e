/*
 * Holds the one out-of-line method, which throws before producing any result.
 */
#include "link/UPnPMethods.h"

#include "core/kplException.h"

UPnPTextMap UPnPMethods::Execute() const {
    throw kpl::kplException(kpl::EError::NotImplemented, "UPnPMethods::Execute is not implemented");
}

#pragma once
// UPnPMethods: a device method described by name and arguments. Nothing executes it.
#include "link/EvnUPnPCommand.h"

#include <optional>
#include <string>

class UPnPMethods {
public:
    UPnPMethods(std::string name, UPnPTextMap argsIN) : m_name(std::move(name)), m_argsIN(std::move(argsIN)) {}
    const std::string& name() const { return m_name; }
    const UPnPTextMap& argsIN() const { return m_argsIN; }
    const std::optional<UPnPTextMap>& argsOUT() const { return m_argsOUT; }
    // Not implemented: throws kplException (NotImplemented).
    UPnPTextMap Execute() const;

private:
    std::string m_name;
    UPnPTextMap m_argsIN;
    std::optional<UPnPTextMap> m_argsOUT;
};

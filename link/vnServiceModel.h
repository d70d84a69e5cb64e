#pragma once
// One media service of the media plug-in's services answer.
#include <cstdint>
#include <string>
#include <vector>

enum class vnEServiceType : std::int32_t {
    DropBox = 0,
    Drive = 1,
    OneDrive = 2,
    SoundCloud = 3,
    Radio = 4,
    Unknown = 5
};
std::string ToString(vnEServiceType type);

class vnServiceModel {
public:
    vnServiceModel(std::string serviceName, vnEServiceType serviceType, std::string iconURL)
        : m_serviceName(std::move(serviceName)), m_iconURL(std::move(iconURL)), m_serviceType(serviceType) {}

    // The services of the answer (a JSON array), in answer order; entries need "name",
    // "type" and "iconURL" (else skipped), null elements are skipped. Empty for no valid
    // JSON (logged) or another root; throws kplException for an element that is neither
    // null nor an object and for a member holding null or no text.
    static std::vector<vnServiceModel> GetServiceModel(const std::string& json);

    const std::string& serviceName() const { return m_serviceName; }
    const std::string& iconURL() const { return m_iconURL; }
    vnEServiceType serviceType() const { return m_serviceType; }
    // {"name","type" (the kind in lower case),"iconURL"}
    std::string ToString() const;

private:
    std::string m_serviceName;
    std::string m_iconURL;
    vnEServiceType m_serviceType;
};

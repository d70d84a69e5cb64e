/*
 * Parses the description once and takes both the parameters and the name from that one document,
 * or throws.
 */
#include "services/ZwaveDevice.h"

#include "core/kplException.h"
#include "services/vnXMLUtility.h"

ZwaveDevice::ZwaveDevice(const std::string& xml) {
    auto doc = vnXMLUtility::xmlToXMLDocument(xml);
    if (!doc) throw kpl::kplException(kpl::EError::InvalidArgument, "Zwave: the description is no XML document");
    m_configurations = ZwaveDeviceConfiguration::read_parameters(*doc);
    bool found = false;
    m_name = ZwaveDeviceConfiguration::read_product_name(*doc, found);
    // An empty productName element passes and gives an empty name; only a missing one fails.
    if (!found)
        throw kpl::kplException(kpl::EError::InvalidArgument,
                                "Zwave: the description has no deviceDescription / productName element");
}

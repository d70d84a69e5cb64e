// Feeds arbitrary datagrams to the LAN discovery's answer parser and checks what a
// found event may hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Utf8.h"
#include "protocol/TavEvent.h"
#include "protocol/TavSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kpl::Ruvo::TavSearch;
    const std::string_view datagram(reinterpret_cast<const char*>(data), size);
    const auto found = TavSearch::ParseAnswer(datagram, "192.0.2.7");
    if (!found) return 0;
    if (size == 0 || size > TavSearch::kMaxAnswerBytes) std::abort();
    if (found->address() != "192.0.2.7" || found->eType() != kpl::Ruvo::tav_event::EType::Found) std::abort();
    for (const std::string* field : {&found->type(), &found->licenseID(), &found->serverName()}) {
        if (field->find('|') != std::string::npos || !platform::IsValidUtf8(*field)) std::abort();
    }
    // The answer is the tag and the three fields, nothing more.
    const std::string joined =
        std::string(TavSearch::kAnswerTag) + "|" + found->type() + "|" + found->licenseID() + "|" + found->serverName();
    if (joined != platform::RepairUtf8(datagram)) std::abort();
    (void)found->ToString();
    return 0;
}

// The text a QR decoder hands to the connection editor, through the unscramble, the JSON
// reader and the apply step. The first byte chooses the form: odd takes the rest as the
// decoded text itself, even scrambles the rest first (so the JSON reader sees it).
// Never a crash; the record changes only when the code is complete, and then exactly
// to the code's values.
#include "core/Utility.h"
#include "platform/EngineLog.h"
#include "services/LoginDataModel.h"
#include "widgets/login/kplGui3dTavLoginQRCode.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool Same(const LoginDataModel& a, const LoginDataModel& b) {
    return a.name() == b.name() && a.host() == b.host() && a.username() == b.username() &&
           a.password() == b.password() && a.isEditable() == b.isEditable() && a.isFavorite() == b.isFavorite() &&
           a.autoResolveIP() == b.autoResolveIP() && a.notificationEnabled() == b.notificationEnabled();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string text = (data[0] & 1) ? rest : kpl::Utility::CryptMD5String(rest);
    const LoginDataModel before("typed", "", "", "", engine::Color32(1, 2, 3, 4), engine::Color32(5, 6, 7, 8), nullptr,
                                false, true, false, true);
    LoginDataModel record = before;
    const auto values = kplGui3dTavLoginQRCode::Read(text);
    const bool applied =
        kplGui3dTavLoginQRCode::Apply(text, record, [](const std::string& title) { return title + "*"; });
    if (applied != values.has_value()) std::abort();
    if (!applied) {
        if (!Same(before, record)) std::abort();
        return 0;
    }
    if (record.name() != values->title + "*" || record.host() != values->ipAddress ||
        record.username() != values->username || record.password() != values->password)
        std::abort();
    if (record.isEditable() != values->isEditable.value_or(before.isEditable())) std::abort();
    return 0;
}

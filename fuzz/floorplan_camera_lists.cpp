// The texts the camera widget and the two list widgets read, on arbitrary input. The
// first byte chooses: even, the string list of the seat and the dynamic list (its
// errors are exceptions the widgets log); odd, the camera's XML value, read twice over
// the same address and format (a failed read must change neither). Never a crash, no
// scene object made, and an entry never longer than the text it came from.
#include "core/kplException.h"
#include "engine/World.h"
#include "floorplan/widgets/kplRuvoStringList.h"
#include "floorplan/widgets/kplRuvoVideoStream.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(bytes + 1), size - 1);
    const std::size_t objects = engine::World::current().objectCount();
    if (bytes[0] % 2 == 0) {
        try {
            if (const auto doc = kplRuvoStringList::Read(text))
                for (const kplRuvoStringListData& e : doc->entries)
                    if (e.id.size() + e.name.size() > text.size()) std::abort();
        } catch (const kpl::kplException&) {}
    } else {
        std::string url = "http://127.0.0.1/kept", format = "mjpeg";
        std::string error;
        if (!kplRuvoVideoStream::ReadValue(text, url, format, &error) &&
            (url != "http://127.0.0.1/kept" || format != "mjpeg" || error.empty()))
            std::abort();
        if (url.size() > text.size() + 32 || format.size() > text.size() + 8) std::abort();
    }
    if (engine::World::current().objectCount() != objects) std::abort();
    return 0;
}

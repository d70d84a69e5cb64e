#include "engine/render/ResourceFile.h"

#include "platform/Paths.h"

#include <fstream>
#include <sstream>

namespace engine::render_detail {

bool IsSafeResourcePath(std::string_view path)
{
    if (path.empty() || path.size() > 512 || path.front() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (!platform::IsSafeFileNameComponent(path.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ReadResourceText(std::string_view path, std::string_view extension)
{
    if (!IsSafeResourcePath(path)) return std::nullopt;
    const auto file = platform::ResourcesDir() / (std::string(path) + std::string(extension));
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

} // namespace engine::render_detail

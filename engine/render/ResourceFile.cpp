#include "engine/render/ResourceFile.h"

#include "engine/Resources.h"

#include <fstream>
#include <sstream>

namespace engine::render_detail {

std::optional<std::string> ReadResourceText(std::string_view path, std::string_view extension) {
    // Extensions are given with their dot; the resource loader takes them without.
    std::string ext(extension);
    if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    const auto file = Resources::Resolve(std::string(path) + "." + ext);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

} // namespace engine::render_detail

#pragma once
// Reading the renderer's own text resources (shaders, material descriptions) by
// resource path: "kpl/materials/kpl_cg_text" + ".mat" under the resources folder,
// with the resource loader's path rules.
#include <optional>
#include <string>
#include <string_view>

namespace engine::render_detail {

// The file's text, or none when the path is unsafe or the file is missing.
std::optional<std::string> ReadResourceText(std::string_view path, std::string_view extension);

} // namespace engine::render_detail

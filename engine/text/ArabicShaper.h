#pragma once
// Arabic letters in their joining forms for display: each letter becomes its
// isolated, initial, medial or final presentation form, lam-alef pairs become one
// ligature, diacritics are kept and digits are left as they are. The text stays in
// logical order; the text mesh lays right-to-left runs out itself.
#include <string>
#include <string_view>

namespace engine {

std::string ShapeArabic(std::string_view text);

} // namespace engine

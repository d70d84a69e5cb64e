#pragma once
// Key readers shared by the node kinds: number formats, colour texts, float texts and
// the references a kind resolves into parts.
#include "core/kplJson.h"
#include "scene/SceneGraph.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kpl::Ruvo::scenekinds {

// The float as the node's value text (current culture's default number text).
std::string FloatText(float value);

// Appends the formats of an optional "textFormat" object: its "format" array, each
// element an object with the required "decimals", "digits", "div" and "suffix". A
// "textFormat" that is no object, or whose "format" is absent, no array or empty, adds
// nothing; an element that is no object or lacks a key throws.
void ReadTextFormats(const JsonObject& record, std::vector<SceneGraph::TextFormat>& formats);

// A colour text RRGGBB[AA] (alpha 255 when absent). `removeAllHashes`: every "#" is
// removed first; otherwise leading and trailing "#" are trimmed. Throws for a text
// shorter than 6 characters or with a character that is no hexadecimal digit.
SceneGraph::ColorByte ParseColorText(std::string_view text, bool removeAllHashes, std::string_view key);

// The text of an optional reference key, none when absent, empty or "none" in any
// letter case.
std::optional<std::string> OptReference(const JsonObject& record, std::string_view key);

// The first float of a value text: trimmed of blanks, cut at the first remaining
// blank, read with a point as decimal separator; 0 when it does not parse.
float LeadingFloat(std::string_view text);

// A float truncated toward zero; NaN gives 0 and values beyond the 32-bit range the
// nearest bound.
std::int32_t TruncateToInt32(float value);

} // namespace kpl::Ruvo::scenekinds

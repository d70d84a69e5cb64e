/*
 * Decodes the stored bytes into text anew on each call.
 */
#include "engine/TextAsset.h"

#include "platform/Files.h"

namespace engine {

std::string TextAsset::text() const { return platform::DecodeText(m_bytes.data(), m_bytes.size()); }

} // namespace engine

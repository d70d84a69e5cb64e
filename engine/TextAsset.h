#pragma once
// A built-in text or data file (JSON, XML, plain text, raw bytes).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes) : Asset(std::move(name)), m_bytes(std::move(bytes)) {}

    // The content as UTF-8 (decoded by its byte-order mark; UTF-8 when it has none).
    std::string text() const;
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace engine

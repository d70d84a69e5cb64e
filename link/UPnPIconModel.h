#pragma once
// UPnPIconModel: one icon of a media device record (no reader fills it).
#include <cstdint>
#include <string>

class UPnPIconModel {
public:
    UPnPIconModel(std::string url, std::int32_t height, std::int32_t width, std::string name)
        : m_url(std::move(url)), m_name(std::move(name)), m_height(height), m_width(width) {}
    const std::string& url() const { return m_url; }
    const std::string& name() const { return m_name; }
    std::int32_t height() const { return m_height; }
    std::int32_t width() const { return m_width; }

private:
    std::string m_url;
    std::string m_name;
    std::int32_t m_height;
    std::int32_t m_width;
};

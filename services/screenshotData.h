#pragma once
// screenshotData: one target of the store-screenshot tool, a resolution in pixels and
// the name of the file written for it.
#include <string>
#include <utility>

class screenshotData {
public:
    screenshotData(int width, int height, std::string name)
        : m_width(width), m_height(height), m_name(std::move(name)) {}

    int Width() const { return m_width; }
    void set_Width(int width) { m_width = width; }
    int Height() const { return m_height; }
    void set_Height(int height) { m_height = height; }
    const std::string& Name() const { return m_name; }
    void set_Name(std::string name) { m_name = std::move(name); }

private:
    int m_width;
    int m_height;
    std::string m_name;
};

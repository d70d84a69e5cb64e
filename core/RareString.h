#pragma once
// kpl::RareString: a text that nearly every holder leaves empty, held in one pointer
// (the characters get a block of their own only when there are any). It reads as a
// const std::string& (and a std::string_view), takes a std::string or a literal by
// assignment and compares with texts as a std::string does.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace kpl {

class RareString {
public:
    RareString() = default;
    explicit RareString(std::string text) { assign(std::move(text)); }
    RareString(const RareString& other) { assign(other.str()); }
    RareString(RareString&&) noexcept = default;
    RareString& operator=(const RareString& other) {
        if (this != &other) assign(other.str());
        return *this;
    }
    RareString& operator=(RareString&&) noexcept = default;
    RareString& operator=(std::string text) {
        assign(std::move(text));
        return *this;
    }
    RareString& operator=(const char* text) { return *this = std::string(text ? text : ""); }

    const std::string& str() const { return m_text ? *m_text : Empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return !m_text; }
    std::size_t size() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }
    void clear() { m_text.reset(); }

    friend bool operator==(const RareString& a, const RareString& b) { return a.str() == b.str(); }
    friend bool operator==(const RareString& a, std::string_view b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const RareString& s) { return out << s.str(); }

private:
    void assign(std::string text) {
        if (text.empty())
            m_text.reset();
        else if (m_text)
            *m_text = std::move(text);
        else
            m_text = std::make_unique<std::string>(std::move(text));
    }
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }

    std::unique_ptr<std::string> m_text;
};

} // namespace kpl

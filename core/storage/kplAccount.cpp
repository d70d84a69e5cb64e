#include "core/storage/kplAccount.h"

#include <mutex>

namespace kpl {
namespace {
std::mutex g_mutex;
std::string g_color = "FFFFFFFF";
std::string g_colorName = "FFFFFFFF";
} // namespace

std::string kplAccount::COLOR() {
    std::lock_guard lock(g_mutex);
    return g_color;
}
void kplAccount::set_COLOR(std::string value) {
    std::lock_guard lock(g_mutex);
    g_color = std::move(value);
}
std::string kplAccount::COLORNAME() {
    std::lock_guard lock(g_mutex);
    return g_colorName;
}
void kplAccount::set_COLORNAME(std::string value) {
    std::lock_guard lock(g_mutex);
    g_colorName = std::move(value);
}

kplAccount::kplAccount() : m_color(COLOR()), m_colorName(COLORNAME()) {}

std::string kplAccount::ToString() const {
    std::string s = "[kplAccount: ";
    s += "name=" + m_name;
    s += ", host=" + m_host;
    s += ", user=" + m_user;
    s += std::string(", isFavorite=") + (m_isFavorite ? "True" : "False");
    s += ", color=" + m_color;
    s += ", colorName=" + m_colorName;
    s += ", image=" + (m_image ? std::to_string(m_image->size()) + " bytes" : std::string("none"));
    s += ", serial=" + m_serial;
    s += ", license=" + m_license;
    s += ", notification=" + m_notification;
    s += ", isEditable=" + m_isEditable;
    s += ", autoResolveIP=" +
         (m_autoResolveIP ? std::string(*m_autoResolveIP ? "True" : "False") : std::string("unset"));
    s += "]";
    return s;
}

} // namespace kpl

#pragma once
// An on-screen keyboard for tests: it records how it was opened, and the test types
// on it, confirms, cancels or closes it as the system would.
#include "engine/input/TouchScreenKeyboard.h"

#include <vector>

namespace tavtest {

class FakeTouchScreenKeyboard final : public engine::TouchScreenKeyboard {
public:
    FakeTouchScreenKeyboard(std::string text, Options options)
        : m_text(std::move(text)), m_options(std::move(options)) {}

    std::string text() const override { return m_text; }
    void set_text(const std::string& text) override { m_text = text; }
    bool active() const override { return m_active; }
    void set_active(bool on) override {
        m_active = on;
        if (!on && m_status == Status::Visible) m_status = Status::LostFocus;
        if (on) m_status = Status::Visible;
    }
    Status status() const override { return m_status; }
    const Options& options() const override { return m_options; }

    // What the user does.
    void Type(const std::string& chars) { m_text += chars; }
    void Backspace() {
        if (m_text.empty()) return;
        std::size_t i = m_text.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(m_text[i]) & 0xC0) == 0x80) --i;
        m_text.erase(i);
    }
    void PressDone() {
        m_status = Status::Done;
        m_active = false;
    }
    void PressCancel() {
        m_status = Status::Canceled;
        m_active = false;
    }
    void CloseBySystem() {
        m_status = Status::LostFocus;
        m_active = false;
    }

    // Installs a provider that opens fakes and keeps every one it opened.
    struct Recorder {
        std::vector<std::shared_ptr<FakeTouchScreenKeyboard>> opened;
        std::shared_ptr<FakeTouchScreenKeyboard> last() const { return opened.empty() ? nullptr : opened.back(); }
    };
    static std::shared_ptr<Recorder> Install() {
        auto rec = std::make_shared<Recorder>();
        engine::TouchScreenKeyboard::SetProvider([rec](const std::string& text, const Options& o) {
            auto k = std::make_shared<FakeTouchScreenKeyboard>(text, o);
            rec->opened.push_back(k);
            return std::shared_ptr<engine::TouchScreenKeyboard>(k);
        });
        return rec;
    }
    static void Uninstall() { engine::TouchScreenKeyboard::SetProvider({}); }

private:
    std::string m_text;
    Options m_options;
    bool m_active = true;
    Status m_status = Status::Visible;
};

} // namespace tavtest

#pragma once
// UploadFileUtils: uploads a set of files as one multipart form (boundary "ABoundary",
// one "text/plain" part per file, named by the file's name) in an HTTP POST to
// <backup service>/api/backup/<MD5 of the device identifier>?appName=<application
// identifier with "." as "_">, and reports progress and the end through
// onFileUploadStateChange: (percent, false) while sending, (100, true) for a 200
// answer, (-1, false) for any other answer or a failed exchange.
//
// The key store's key file ("tav.key") and temporary files ("*.tmp") are never
// uploaded. A file that cannot be read, whose name cannot stand in a part header, or
// whose bytes hold the form's delimiter line fails the upload before anything is sent.
//
// The backup service's base address is a deployment setting (the resource
// "kpl/settings/backup.json": {"baseAddress": ..., "allowPlainHttp": false}). It must be
// https; a plain-http address is used only when "allowPlainHttp" is true, with a
// warning line.
//
// The upload runs on a tracked worker thread; the handlers subscribed when UploadFile
// is called are raised there, on the upload's own copy of the event (a handler that
// touches widgets posts to the main-thread queue).
#include "platform/Delegate.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class HttpCancellation;

using UploadFileDelegate = kpl::Delegate<void(int status, bool isDone)>;

// The handle of a running upload.
class UploadFileHandle {
public:
    UploadFileHandle();
    // Ends the exchange at once; it then reports (-1, false).
    void Cancel();
    bool isDone() const;
    // Waits up to `timeout` for the upload to end; true when it has.
    bool Wait(std::chrono::milliseconds timeout) const;

    struct State;
    const std::shared_ptr<State>& state() const { return m_state; }

private:
    std::shared_ptr<State> m_state;
};

class UploadFileUtils {
public:
    static constexpr const char* kBoundary = "ABoundary";
    static constexpr const char* kSettingsPath = "kpl/settings/backup";

    struct Settings {
        std::string baseAddress;
        bool allowPlainHttp = false;
    };
    // The deployment's settings from the built-in resource (empty when it is missing).
    static Settings LoadSettings();

    // Takes the deployment's settings.
    UploadFileUtils();

    UploadFileDelegate& onFileUploadStateChange() { return m_onFileUploadStateChange; }
    void set_onFileUploadStateChange(UploadFileDelegate d) { m_onFileUploadStateChange = std::move(d); }
    const Settings& settings() const { return m_settings; }
    void set_settings(Settings settings) { m_settings = std::move(settings); }

    // Starts the upload; none (with a log line, nothing sent) when the address is
    // refused or a file fails.
    std::shared_ptr<UploadFileHandle> UploadFile(const std::vector<std::string>& filesPath);

    // MD5 of the input as ASCII, 32 lower-case hexadecimal digits.
    static std::string CreateMD5(std::string_view input);

private:
    std::optional<std::string> build_form(const std::vector<std::string>& filesPath) const;
    std::optional<std::string> service_url() const;

    UploadFileDelegate m_onFileUploadStateChange;
    Settings m_settings;
};

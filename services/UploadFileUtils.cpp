#include "services/UploadFileUtils.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "platform/KeyStore.h"
#include "platform/StringCompare.h"
#include "services/HttpWebRequest.h"
#include "services/vnThread.h"
#include "services/vnUtility.h"

#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

struct UploadFileHandle::State {
    std::shared_ptr<HttpCancellation> cancellation = std::make_shared<HttpCancellation>();
    mutable std::mutex mutex;
    mutable std::condition_variable cv;
    bool done = false;
};

UploadFileHandle::UploadFileHandle() : m_state(std::make_shared<State>()) {}

void UploadFileHandle::Cancel() { m_state->cancellation->Cancel(); }

bool UploadFileHandle::isDone() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->done;
}

bool UploadFileHandle::Wait(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_state->mutex);
    return m_state->cv.wait_for(lock, timeout, [&] { return m_state->done; });
}

namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The name of a status code as the service's documents give it; the number otherwise.
std::string StatusName(int status) {
    switch (status) {
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "NoContent";
    case 301: return "MovedPermanently";
    case 302: return "Found";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 405: return "MethodNotAllowed";
    case 408: return "RequestTimeout";
    case 413: return "RequestEntityTooLarge";
    case 415: return "UnsupportedMediaType";
    case 500: return "InternalServerError";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    case 504: return "GatewayTimeout";
    default: return std::to_string(status);
    }
}

} // namespace

UploadFileUtils::Settings UploadFileUtils::LoadSettings() {
    Settings settings;
    auto* asset = engine::Resources::Load<engine::TextAsset>(kSettingsPath);
    if (!asset) return settings;
    auto root = kpl::kplJson::Parse(asset->text());
    if (!root) return settings;
    if (const kpl::JsonValue* v = root->find("baseAddress"))
        if (const std::string* s = v->asString()) settings.baseAddress = *s;
    if (const kpl::JsonValue* v = root->find("allowPlainHttp"))
        if (auto text = v->TextForm()) settings.allowPlainHttp = *text == "True" || *text == "true";
    return settings;
}

UploadFileUtils::UploadFileUtils() : m_settings(LoadSettings()) {}

std::string UploadFileUtils::CreateMD5(std::string_view input) { return vnUtility::CalculateMD5Hash(input); }

std::optional<std::string> UploadFileUtils::service_url() const {
    std::string base = m_settings.baseAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (platform::StartsWithAsciiIgnoreCase(base, "http://")) {
        if (!m_settings.allowPlainHttp) {
            kpl::Console::WriteLine("backup: the service address is plain http, which the settings do not allow; "
                                    "nothing is sent");
            return std::nullopt;
        }
        kpl::Console::WriteLine("backup: warning: the files go to the service unencrypted (plain http)");
    } else if (!platform::StartsWithAsciiIgnoreCase(base, "https://")) {
        kpl::Console::WriteLine("backup: no https address of the backup service is set; nothing is sent");
        return std::nullopt;
    }
    std::string appName = engine::Application::identifier();
    for (char& c : appName)
        if (c == '.') c = '_';
    return base + "/api/backup/" + CreateMD5(engine::Device::uniqueIdentifier()) +
           "?appName=" + HttpUrl::PercentEncode(appName);
}

std::optional<std::string> UploadFileUtils::build_form(const std::vector<std::string>& filesPath) const {
    const std::string delimiter = std::string("--") + kBoundary;
    std::string form;
    for (const std::string& path : filesPath) {
        const std::string name = std::filesystem::path(path).filename().string();
        std::error_code ec;
        const bool keyFile = name == platform::FileKeyStore::kDefaultFileName ||
                             std::filesystem::equivalent(path, platform::FileKeyStore().keyFile(), ec);
        // The key file, half-written files and account files (a direct connection's
        // password in the clear) never leave the device.
        if (keyFile || EndsWith(name, ".tmp") || EndsWith(name, ".account")) {
            kpl::Console::WriteLine("backup: " + name + " is not uploaded");
            continue;
        }
        if (name.empty() || name.find_first_of("\"\r\n\\") != std::string::npos) {
            kpl::Console::WriteLine("backup: the file name of " + path + " cannot be sent; nothing is sent");
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        std::string bytes;
        if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in || in.bad()) {
            kpl::Console::WriteLine("backup: cannot read " + path + "; nothing is sent");
            return std::nullopt;
        }
        // A line starting with the delimiter would end the part early at the service.
        if (bytes.rfind(delimiter, 0) == 0 || bytes.find("\n" + delimiter) != std::string::npos) {
            kpl::Console::WriteLine("backup: " + name + " holds the form's delimiter line; nothing is sent");
            return std::nullopt;
        }
        form += delimiter + "\r\n";
        form += "Content-Type: text/plain\r\n";
        form += "Content-Disposition: form-data; name=\"" + name + "\"; filename=\"" + name + "\"\r\n\r\n";
        form += bytes;
        form += "\r\n";
    }
    form += delimiter + "--\r\n";
    return form;
}

std::shared_ptr<UploadFileHandle> UploadFileUtils::UploadFile(const std::vector<std::string>& filesPath) {
    const auto url = service_url();
    if (!url) return nullptr;
    std::string error;
    auto parsed = HttpUrl::Parse(*url, &error);
    if (!parsed) {
        kpl::Console::WriteLine("backup: the service address does not read: " + error);
        return nullptr;
    }
    auto form = build_form(filesPath);
    if (!form) return nullptr;

    auto handle = std::make_shared<UploadFileHandle>();
    vnThread::RunInBackground([state = handle->state(), event = m_onFileUploadStateChange, url = std::move(*parsed),
                               body = std::move(*form)]() mutable {
        auto raise = [&event](int status, bool isDone) {
            if (event) event(status, isDone);
        };
        HttpWebRequest request(url);
        request.set_Method("POST");
        request.set_ContentType(std::string("multipart/form-data; boundary=") + kBoundary);
        request.set_Body(platform::Bytes(body.begin(), body.end()));
        request.set_cancellation(state->cancellation);
        int lastPercent = -1;
        request.set_uploadProgress([&](std::int64_t sent, std::int64_t total) {
            const int percent = static_cast<int>(sent * 100 / total);
            if (percent == lastPercent) return;
            lastPercent = percent;
            raise(percent, false);
        });
        try {
            const HttpWebResponse response = request.GetResponse();
            if (response.statusCode == 200) {
                raise(100, true);
            } else {
                engine::Log::Error("backup upload: " + StatusName(response.statusCode));
                raise(-1, false);
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("backup upload: ") + e.what());
            raise(-1, false);
        }
        {
            std::lock_guard lock(state->mutex);
            state->done = true;
        }
        state->cv.notify_all();
    });
    return handle;
}

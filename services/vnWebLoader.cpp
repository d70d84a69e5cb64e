#include "services/vnWebLoader.h"

#include "core/Console.h"
#include "services/HttpWebRequest.h"

#include <exception>

struct vnWebLoader::State {
    vnWebLoaderEvent onReloadCurrentPage;
    std::vector<std::string> urls;
    int reloadTimeMilliseconds = kMinReloadMilliseconds;
    std::atomic<int> lastActiveIndex{-1};
    bool forceReload = false;
};

vnWebLoader::vnWebLoader(std::vector<std::string> urls, bool forceReload, int reloadTimeMilliseconds,
                         platform::IClock* clock)
    : m_state(std::make_shared<State>()), m_clock(clock) {
    m_state->urls = std::move(urls);
    m_state->forceReload = forceReload;
    m_state->reloadTimeMilliseconds =
        reloadTimeMilliseconds > kMinReloadMilliseconds ? reloadTimeMilliseconds : kMinReloadMilliseconds;
}

vnWebLoader::~vnWebLoader() { Stop(); }

bool vnWebLoader::IsAvailable(const std::string& url) {
    try {
        auto parsed = HttpUrl::Parse(url);
        if (!parsed) return false;
        HttpWebRequest request(std::move(*parsed));
        request.set_Method("HEAD");
        request.set_timeout(kHeadTimeout);
        return request.GetResponse().statusCode == 200;
    } catch (const std::exception&) {
        return false;
    }
}

int vnWebLoader::FirstPageAvailable(const std::vector<std::string>& urls) {
    for (std::size_t i = 0; i < urls.size(); ++i)
        if (IsAvailable(urls[i])) return static_cast<int>(i);
    return -1;
}

void vnWebLoader::Start() {
    Stop();
    if (m_state->urls.empty()) return;
    m_thread = std::make_unique<vnThread>(
        [state = m_state](vnThread& thread) {
            do {
                const int index = FirstPageAvailable(state->urls);
                kpl::Console::WriteLine("FirstPageAvailable " + std::to_string(index));
                if (state->onReloadCurrentPage && !thread.WaitForExit(0) &&
                    (index != state->lastActiveIndex.load() || state->forceReload)) {
                    kpl::Console::WriteLine("Re/Load Page " + std::to_string(index));
                    state->lastActiveIndex = index;
                    state->onReloadCurrentPage(index);
                }
            } while (!thread.WaitForExit(state->reloadTimeMilliseconds));
        },
        m_clock);
    m_thread->Start();
}

void vnWebLoader::Stop() {
    if (!m_thread) return;
    m_thread->Stop();
    m_thread.reset();
}

vnWebLoaderEvent& vnWebLoader::OnReloadCurrentPage() { return m_state->onReloadCurrentPage; }
int vnWebLoader::reloadTimeMilliseconds() const { return m_state->reloadTimeMilliseconds; }
int vnWebLoader::lastActiveIndex() const { return m_state->lastActiveIndex.load(); }
bool vnWebLoader::forceReload() const { return m_state->forceReload; }
const std::vector<std::string>& vnWebLoader::urls() const { return m_state->urls; }

/*
 * Opens web addresses by starting xdg-open, or by calling an installed opener in its place. Open
 * checks the scheme, picks the opener and logs a refusal or a failed start. One mutex guards both
 * the opener and the list of child processes, which is cleared of ended children before each new
 * spawn.
 */
#include "platform/SystemBrowser.h"

#include "platform/EngineLog.h"
#include "platform/StringCompare.h"
#include "platform/UrlUserInfo.h"

#include <cctype>
#include <mutex>

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

namespace {

std::mutex& OpenerMutex() {
    static std::mutex mutex;
    return mutex;
}

SystemBrowser::Opener& InstalledOpener() {
    static SystemBrowser::Opener opener;
    return opener;
}

// The children started so far that have not been reaped.
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// The caller must hold OpenerMutex, as the list has no lock of its own. waitpid gives 0 while a
// child still runs; a pid (ended, now reaped) or -1 drops the entry.
void ReapEnded() {
    std::vector<pid_t>& children = Children();
    for (auto it = children.begin(); it != children.end();) {
        int status = 0;
        if (waitpid(*it, &status, WNOHANG) != 0)
            it = children.erase(it);
        else
            ++it;
    }
}

bool Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return false;
    Children().push_back(pid);
    return true;
}

} // namespace

bool SystemBrowser::IsWebAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (StartsWithAsciiIgnoreCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

bool SystemBrowser::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        EngineLog::Write("SystemBrowser: not opened, only http and https addresses are: \"" + RemoveUserInfo(url) +
                         "\"");
        return false;
    }
    const std::vector<std::string> argv{"xdg-open", url};
    // The opener is copied and then called without the lock, so it may itself call SetOpener
    // without a deadlock.
    Opener opener;
    {
        std::lock_guard lock(OpenerMutex());
        opener = InstalledOpener();
    }
    bool started = false;
    if (opener) {
        started = opener(argv);
    } else {
        std::lock_guard lock(OpenerMutex());
        ReapEnded();
        started = Spawn(argv);
    }
    if (!started) EngineLog::Write("SystemBrowser: the browser could not be started for " + RemoveUserInfo(url));
    // True means the process was started or the opener agreed, not that a page was shown.
    return started;
}

// An empty opener brings back the spawning of xdg-open.
void SystemBrowser::SetOpener(Opener opener) {
    std::lock_guard lock(OpenerMutex());
    InstalledOpener() = std::move(opener);
}

} // namespace platform

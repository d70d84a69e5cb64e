// The command line of tav and the account file of its direct-connection scene, read the
// way the executable reads them: the engine's options, the scene's name, the account
// options and file, the window and screenshot options. Nothing may crash or hang, and no
// reason given for a refusal shows the password of the account file.
//
// The input is "<arguments>\0<account file>": the arguments one a line (argv[0] is
// "tav"), the account file's text as the default file and as every file --account names
// (so no other file is ever read).
#include "engine/Application.h"
#include "engine/render/RenderHost.h"
#include "extras/TavMainAccount.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tavfuzz::FuzzDatabase;

fs::path g_dir;

void Check(bool ok) {
    if (!ok) std::abort();
}

// The password lines' values of an account text that no message could hold by chance:
// they carry a DEL character, which no message has of its own. Messages do repeat what
// is no secret (an unknown key, a bad command-line value), so when a key or an argument
// carries DEL too there is nothing to check.
std::vector<std::string> Secrets(std::string_view text, const std::vector<std::string>& args) {
    std::vector<std::string> out;
    for (const auto& a : args)
        if (a.find('\x7f') != std::string::npos) return {};
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto eq = line.find('=');
        std::string_view key = line.substr(0, eq);
        if (key.find('\x7f') != std::string_view::npos) return {};
        if (eq == std::string_view::npos) continue;
        while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
        if (key != "password") continue;
        std::string value(line.substr(eq + 1));
        if (value.find('\x7f') != std::string::npos) out.push_back(value);
    }
    return out;
}

void CheckHidden(const std::string& message, const std::vector<std::string>& secrets) {
    for (const auto& secret : secrets) {
        const auto at = secret.find('\x7f');
        // the part around the marker, which is what a message would have to repeat
        Check(message.find(secret.substr(at, 4)) == std::string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("TAV_FUZZ_VERBOSE")) platform::EngineLog::SetQuiet(true);
    g_dir = FuzzDatabase::WorkDir("fuzz_app_command_line");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    std::string_view arguments = input.substr(0, split);
    const std::string_view accountText = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const fs::path accountFile = g_dir / TavMainAccount::kDefaultFileName;
    FuzzDatabase::WriteFile(accountFile, accountText);
    std::vector<std::string> args = {"tav"};
    while (!arguments.empty() && args.size() < 32) {
        const auto end = arguments.find('\n');
        args.emplace_back(arguments.substr(0, end));
        arguments = end == std::string_view::npos ? std::string_view() : arguments.substr(end + 1);
    }
    const auto secrets = Secrets(accountText, args);

    // The account file on its own.
    {
        TavMainAccount account;
        std::string error;
        if (!account.ReadText(accountText, &error)) {
            Check(!error.empty());
            CheckHidden(error, secrets);
        } else {
            Check(account.port >= 1);
        }
    }

    // Every file --account names is the input's account file.
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--account") args[i + 1] = accountFile.string();
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());

    engine::ApplicationOptions options;
    std::string error;
    if (!engine::ApplicationOptions::Parse(static_cast<int>(argv.size()), argv.data(), options, &error)) {
        Check(!error.empty());
        return 0;
    }
    std::string sceneName;
    for (std::size_t i = 0; i < options.rest.size(); ++i)
        if (options.rest[i] == "--scene" && i + 1 < options.rest.size()) sceneName = options.rest[++i];
    (void)sceneName;
    TavMainAccount account;
    if (!account.ApplyArguments(options.rest, accountFile.string(), &error)) {
        Check(!error.empty());
        CheckHidden(error, secrets);
    }
    engine::RenderHost::Options render;
    if (!engine::RenderHost::ParseArguments(options.rest, render, &error)) Check(!error.empty());
    return 0;
}

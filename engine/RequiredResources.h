#pragma once
// The built-in resources a program cannot run without: the resources folder itself, the
// shaders and materials it draws with, the skin of its interface. Whoever finds one
// missing reports it here instead of going on without it:
//
//   auto m = Material::Load(path, &why);
//   if (!m) { RequiredResources::ReportMissing("material " + path + ": " + why); return; }
//
// Each report is written to the log as one line ("missing resource: ..."), naming the
// resource and the folder looked in; the first is kept, and a running application is
// asked to quit after its frame. A program's main checks failed() before and after its
// run and then returns kExitCode; it never uses what failed to load.
//
// Optional resources (a picture a project names) are not reported here: their loaders
// log and give none, and the caller goes on without them. Main thread only.
//
// process-wide: the first failure, because one missing resource stops the whole program.
#include <string>
#include <string_view>

namespace engine {

class RequiredResources {
public:
    // The exit code of a program stopped for a missing resource.
    static constexpr int kExitCode = 1;

    // True when the resources folder exists; otherwise reports it missing (with every
    // place looked at) and gives false.
    static bool CheckFolder();
    // Logs "missing resource: <what>", keeps the first report and asks the running
    // application to quit.
    static void ReportMissing(std::string_view what);
    static bool failed();
    // The first report's line; empty when nothing failed.
    static std::string failure();
    // Forgets the reports (tests).
    static void Reset();
};

} // namespace engine

// make-project: writes a project database from a readable JSON description, or a
// generated project of N components (the large project of the benchmarks: one icon
// sheet, the common kinds, one list-style user "user" placing every component, a tab of
// ten rows each unless --tab-rows says how many).
//   make-project <description.json> <project.ruvo>
//   make-project --generate N [--tab-rows R] <project.ruvo>
#include "tools/make-project/ProjectBuilder.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// A whole number from 1 to 1,000,000, else 0.
int Count(const char* arg) {
    const std::string_view text(arg);
    int count = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (ec != std::errc() || end != text.data() + text.size() || count < 1 || count > 1000000) return 0;
    return count;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 4 || argc == 6) && std::strcmp(argv[1], "--generate") == 0) {
        const int count = Count(argv[2]);
        if (count == 0) {
            std::fprintf(stderr, "make-project: --generate needs a number of components from 1 to 1000000\n");
            return 2;
        }
        int tabRows = 10;
        if (argc == 6) {
            tabRows = std::strcmp(argv[3], "--tab-rows") == 0 ? Count(argv[4]) : 0;
            if (tabRows == 0) {
                std::fprintf(stderr, "make-project: --tab-rows needs a number of rows from 1 to 1000000\n");
                return 2;
            }
        }
        const char* out = argv[argc - 1];
        tav::ProjectBuilder builder;
        builder.SetProjectJson(tav::ProjectBuilder::MakeLargeProjectJson(count, tabRows));
        std::string error;
        if (!builder.AddLargeProjectIconSheet(&error)) {
            std::fprintf(stderr, "make-project: %s\n", error.c_str());
            return 1;
        }
        if (!builder.Write(out, &error)) {
            std::fprintf(stderr, "make-project: cannot write %s: %s\n", out, error.c_str());
            return 1;
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-project <description.json> <project.ruvo>\n"
                             "       make-project --generate N [--tab-rows R] <project.ruvo>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make-project: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    tav::ProjectBuilder builder;
    std::string error;
    if (!builder.LoadDescription(text.str(), &error)) {
        std::fprintf(stderr, "make-project: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!builder.Write(argv[2], &error)) {
        std::fprintf(stderr, "make-project: cannot write %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}

// make-project: writes a project database from a readable JSON description.
//   make-project <description.json> <project.ruvo>
#include "tools/make-project/ProjectBuilder.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-project <description.json> <project.ruvo>\n");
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

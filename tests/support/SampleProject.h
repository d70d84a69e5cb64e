#pragma once
// The sample project descriptions of tests/fixtures/projects as databases, for tests that
// serve a project (link with project_builder).
#include "tests/support/testing/SourceDir.h"
#include "tools/make-project/ProjectBuilder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavtest {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text of a sample description ("list-home.json").
inline std::string SampleDescription(const std::string& name) {
    return ReadText(std::filesystem::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "projects" / name);
}

// Writes the database of a project description to `out`; false with the reason in `error`.
inline bool WriteProject(const std::string& description, const std::string& out, std::string* error) {
    tav::ProjectBuilder builder;
    return builder.LoadDescription(description, error) && builder.Write(out, error);
}

} // namespace tavtest

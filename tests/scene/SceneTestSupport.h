#pragma once
// Helpers of the scene graph tests: frames, a bare scene, and project databases built
// from the sample descriptions in tests/fixtures/projects.
#include "core/kplJson.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/testing/SourceDir.h"
#include "tools/make-project/ProjectBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace scene_test {

namespace fs = std::filesystem;
using SG = kpl::Ruvo::SceneGraph;

inline kpl::Ruvo::Frame MakeFrame(std::uint32_t parameter, kpl::EProtocolDataFrameScope scope, std::uint8_t value) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(scope);
    f.SetParameterID(parameter);
    f.SetAsUChar(value);
    return f;
}

inline kpl::Ruvo::Frame MakeTextFrame(std::uint32_t parameter, kpl::EProtocolDataFrameScope scope,
                                      const std::string& text) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(scope);
    f.SetParameterID(parameter);
    f.SetAsString(text);
    return f;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline fs::path FixturePath(const std::string& name) {
    return fs::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "projects" / name;
}

// A temporary folder for databases, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("tav-scene-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    const fs::path& dir() const { return m_dir; }

private:
    fs::path m_dir;
};

// The database of a sample description.
inline std::string BuildFixture(const TempFolder& folder, const std::string& name) {
    tav::ProjectBuilder builder;
    std::string error;
    EXPECT_TRUE(builder.LoadDescription(ReadFile(FixturePath(name)), &error)) << error;
    const std::string path = folder.Path(name + ".ruvo");
    EXPECT_TRUE(builder.Write(path, &error)) << error;
    return path;
}

// A database holding just this project JSON text.
inline std::string BuildProject(const TempFolder& folder, const std::string& projectJson,
                                const std::string& name = "project.ruvo") {
    tav::ProjectBuilder builder;
    builder.SetProjectJson(projectJson);
    const std::string path = folder.Path(name);
    std::string error;
    EXPECT_TRUE(builder.Write(path, &error)) << error;
    return path;
}

// A scene without a database whose component records the test enters itself; the
// resolver then makes nodes from them as the project parse would.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { graph.InitWithoutParse(); }
    // Enters the records (a JSON array of component objects). Every project record has a
    // name and icons; "reversed" is the actuators' one required key.
    void Records(const std::string& json) {
        const auto list = kpl::kplJson::ParseAsArray(json);
        ASSERT_TRUE(list) << json;
        for (const auto& entry : *list) {
            auto record = std::make_shared<kpl::JsonObject>(*entry.asObject());
            if (!record->contains("name")) record->set("name", "n" + *(*record)["UId"].TextForm());
            if (!record->contains("reversed")) record->set("reversed", "false");
            if (!record->contains("icons")) record->set("icons", kpl::JsonValue(std::make_shared<kpl::JsonArray>()));
            graph.AddComponentRecord(*(*record)["UId"].TextForm(), record);
        }
    }
    // The node of this reference as the given kind (none when it is not one).
    template <class K>
    K* Make(const std::string& reference) {
        return dynamic_cast<K*>(graph.parse_global_component(reference));
    }
    SG graph;
};

} // namespace scene_test

/*
 * Answers each query from scratch: the settings resource is asked for and parsed per call, then
 * one key is picked out, so no state is kept between calls. A missing resource gives empty
 * results, not an error.
 */
#include "floorplan/client/kplRuvoSettings.h"

#include "core/kplJson.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "toolkit/core/kplGui3dSkinPro.h"

namespace {

// Null without the asset, so callers test the pointer before they look up a key.
kpl::JsonObjectPtr Root() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(kplGui3dSkinPro::kEditionSettingsPath);
    return asset ? kpl::kplJson::Parse(asset->text()) : nullptr;
}

std::string Text(const kpl::JsonObject& o, const char* key) {
    const kpl::JsonValue* v = o.find(key);
    const std::string* s = v ? v->asString() : nullptr;
    return s ? *s : std::string();
}

} // namespace

std::string kplRuvoSettings::ResolveEndpoint() {
    const auto root = Root();
    return root ? Text(*root, "floorPlanResolveEndpoint") : std::string();
}

// Keys are read one by one: an object with only "host" fills that field and leaves the other three
// empty.
kplRuvoSettings::Demo kplRuvoSettings::LiveDemo() {
    Demo d;
    const auto root = Root();
    const kpl::JsonValue* v = root ? root->find("floorPlanDemo") : nullptr;
    if (const auto o = v ? v->asObject() : nullptr) {
        d.host = Text(*o, "host");
        d.user = Text(*o, "user");
        d.password = Text(*o, "password");
        d.serial = Text(*o, "serial");
    }
    return d;
}

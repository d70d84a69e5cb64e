#pragma once
// kplLogin2ItemProperties: one saved server connection as the connection list, its rows,
// its editor and the newer login list hand it to one another. Rows hold their record
// through a shared pointer, so a record set on a row is the row's own (not a copy); the
// copy constructor makes a separate record that shares only the picture.
//
// The password is a credential: nothing here writes it anywhere, and callers keep it out
// of log lines.
#include "engine/Color.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class kplLogin2ItemProperties {
public:
    kplLogin2ItemProperties() = default;
    kplLogin2ItemProperties(const kplLogin2ItemProperties&) = default;
    kplLogin2ItemProperties& operator=(const kplLogin2ItemProperties&) = default;

    // tint of the row's bar
    engine::Color color{1, 1, 1, 1};
    // colour of the connection name on the bar
    engine::Color nameColor{1, 1, 1, 1};
    // the connection's picture; shared, never copied
    std::shared_ptr<engine::Texture2D> texture;
    std::string name;
    std::string host;
    std::string user;
    std::string password;
    bool favorite = false;
};

#pragma once
// kpl::Storage::Data groups the app's SQLite accessors: the settings database
// (Data::Setting), the per-server local UI database (Data::LocalUI) and the reader of
// the server's project database (Data::Ruvo). It has no state of its own; an accessor
// opens a connection for each operation and closes it again, but for the reads that keep
// one (Setting's reads of named columns, a Ruvo::Reader).
#include <cstdint>
#include <vector>

namespace kpl::Storage {

class Data {
public:
    class Setting;
    class LocalUI;
    class Ruvo;

    using Bytes = std::vector<std::uint8_t>;

    Data() = delete;
};

} // namespace kpl::Storage

#pragma once
// kplLoginVersion: the version text of the older floor-plan build, which the connection
// list's app-information panel shows. This is its one definition; the floor-plan
// client's entry offers it under its own name.
class kplLoginVersion {
public:
    kplLoginVersion() = delete;
    static constexpr const char* VERSION = "1.5.5 (14/04/2016) 22:10";
};

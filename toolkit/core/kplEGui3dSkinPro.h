#pragma once
// The edition a skin is loaded for, and the row style of the login screens' lists.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class kplEGui3dSkinPro : std::int32_t {
    Unknown = 0,
    Sorel = 1,
    Tav = 2,
    Pendra = 3,
    Olvaro = 4,
    Morlanda = 5,
    Morlanda_Quintel = 6,
    Nabrisk = 7,
    V9N = 8,
    KDA700 = 9,
    GoLARK = 10,
    dunaLoft = 11,
    TidalArc = 12,
};
std::string ToString(kplEGui3dSkinPro e);
// The edition of a name as ToString writes it; none for other texts.
std::optional<kplEGui3dSkinPro> ParseSkinEdition(std::string_view name);

enum class ELoginRowStyle : std::int32_t { Normal = 0, Small = 1 };
std::string ToString(ELoginRowStyle e);

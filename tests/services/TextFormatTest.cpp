// Numbers shown with a node's list of number formats.
#include "platform/Culture.h"
#include "services/vnUtility.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"

#include <gtest/gtest.h>

namespace {

// An entry fits when the number's whole part has at least `digits` digits, and where both fit
// kilowatts wins: 950 has three digits and takes watts, 12500 has five and is shown as 12500 /
// 1000 = 12.5.
std::vector<vnTextFormat> Power() {
    vnTextFormat watts;
    watts.digits = 0;
    watts.decimals = 0;
    watts.suffix = "W";
    vnTextFormat kilowatts;
    kilowatts.digits = 4;
    kilowatts.decimals = 1;
    kilowatts.divisor = 1000;
    kilowatts.suffix = "kW";
    return {watts, kilowatts};
}

// The text locale is static, so the old one is saved before the body sets the new one and is put
// back on leaving the scope, even after a failed assertion.
struct LocaleScope {
    explicit LocaleScope(const std::string& name) : saved(vnUtility::textMeshesLocale()) {
        vnUtility::set_textMeshesLocale(name);
    }
    ~LocaleScope() { vnUtility::set_textMeshesLocale(saved); }
    std::string saved;
};

} // namespace

TEST(TextFormat, PowerFormatsTable) {
    LocaleScope scope("en-US");
    // 9999 has four digits, so it is divided to 9.999 and shows as 10.0 at one decimal. Sign and
    // fraction do not count as digits, so -950.4 stays in watts.
    const std::pair<const char*, const char*> cases[] = {
        {"950", "950 W"},
        {"12500", "12.5 kW"},
        {"  12500 W", "12.5 kW"}, // the first token of the trimmed text
        {"-950.4", "-950 W"},
        {"1234567", "1,234.6 kW"}, // digit grouping
        {"9999", "10.0 kW"},
        {"0.5", "1 W"}, // halves round away from zero
        {"abc", "abc"}, // no number: unchanged
        {"", ""},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(vnUtility::AsTextFormatString(value, Power()), expected) << value;
    EXPECT_EQ(vnUtility::AsTextFormatString("950", {}), "950");
}

TEST(TextFormat, NoFittingEntryLeavesTheTextAndCulturesApply) {
    vnTextFormat big;
    big.digits = 4;
    big.suffix = "k";
    EXPECT_EQ(vnUtility::AsTextFormatString("950", {big}), "950");
    {
        LocaleScope scope("de-DE");
        EXPECT_EQ(vnUtility::AsTextFormatString("1234567", Power()), "1.234,6 kW");
    }
    {
        LocaleScope scope("xx-not-a-culture");
        EXPECT_EQ(vnUtility::AsTextFormatString("12500", Power()), "12.5 kW"); // falls back to en-us
    }
    kpl::Ruvo::SceneGraph::TextFormat record;
    record.digits = 2;
    record.decimals = 3;
    record.divisor = 10;
    record.suffix = "x";
    const auto converted = vnUtility::AsVNTextFormat({record});
    ASSERT_EQ(converted.size(), 1u);
    EXPECT_EQ(converted[0].digits, 2);
    EXPECT_EQ(converted[0].decimals, 3);
    EXPECT_EQ(converted[0].divisor, 10);
    EXPECT_EQ(converted[0].suffix, "x");
}

TEST(TextFormat, StartUpTakesTheLabelsLocale) {
    // Declared first so that it is destroyed last, after LocaleScope's destructor has set the
    // locale.
    const platform::CultureScope culture(platform::Culture::Current()); // reading the locale sets it
    LocaleScope scope(vnUtility::textMeshesLocale());
    const std::string labels = kplGui3dMeshText::locale();
    // Has to precede InstallToolkitHooks, which takes over the labels' locale at that call; the
    // German separators below show that it did.
    kplGui3dMeshText::set_locale("de-DE");
    vnUtility::InstallToolkitHooks();
    vnTextFormat kilowatts;
    kilowatts.decimals = 1;
    kilowatts.divisor = 1000;
    kilowatts.suffix = "kW";
    EXPECT_EQ(vnUtility::AsTextFormatString("1234567", {kilowatts}), "1.234,6 kW");
    kplGui3dMeshText::set_locale(labels);
    // The hooks are static, and later tests in the same process would find them if they stayed.
    kplIGui3dAppUtility::Install(nullptr);
    IconModel::InstallFeaturesReader({});
}

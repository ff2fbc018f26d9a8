#include <os/SharedLibrary.h>

#include <gmock/gmock.h>

namespace {

/// A null name reaches a plug-in when a host passes on what it did not check; it names nothing.
TEST(Plugins, EveryExportThatTakesANameAnswersANullOne) {
    struct Export {
        const char* library;
        const char* function;
        bool answersText; ///< Else it answers with an object, which must be null.
    };
    const Export exports[] = {
        {"libkorvexAP_Quenvara.so", "getAbilityInstance", false},
        {"libkorvexAP_Tirovane.so", "getAbilityInstance", false},
        {"libkorvexAP_Tirovane.so", "getAbilityDescription", true},
        {"libkorvexAP_GUI.so", "getAbilityInstance", false},
        {"libkorvexAP_navigation.so", "getAbilityInstance", false},
        {"libkorvexDP_base.so", "base_getDeviceInstance", false},
        {"libkorvexDP_base.so", "base_getDeviceDescription", true},
    };
    for (const auto& [library, function, answersText] : exports) {
        const os::SharedLibrary plugin(os::SharedLibrary::platformFolder() / library);
        const auto answer = plugin.find<const void*(const char*)>(function);
        ASSERT_TRUE(answer) << library << " " << function;
        const auto* said = answer(nullptr);
        if (answersText)
            EXPECT_STREQ(static_cast<const char*>(said), "") << function;
        else
            EXPECT_EQ(said, nullptr) << library << " " << function;
    }
}

} // namespace

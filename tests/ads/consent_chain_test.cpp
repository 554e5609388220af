/*
 * Follows the consent chain from the update request through the form's load and display to its
 * dismissal. The test plays the SDK: it answers one stage, runs a frame, then looks at the form
 * and the log. `StartAds` is not called here, so the SDK's initialization stays unanswered
 * throughout.
 */
#include "ads_game_fixture.h"

namespace {

using ads_game::AdsGameTest;
namespace ads = engine::ads;

class ConsentChainTest : public AdsGameTest {
protected:
    // The consent lines of the log, in order.
    std::vector<std::string> ConsentLines() {
        std::vector<std::string> found;
        for (const std::string& line : log().lines) {
            // These two prefixes pick out the chain's own messages, so other ad lines in the same
            // log don't disturb the comparison.
            if (line.starts_with("Consent") || line.starts_with("There's")) {
                found.push_back(line);
            }
        }
        return found;
    }
    void Update(ads::ConsentUpdate update) {
        net().AnswerConsentUpdate(std::move(update));
        h.Frames(1);
    }
};

// The request is already out when `RestartAds` returns, so the testing options have to go in with
// the restart. Without a test consent the debug settings are absent altogether, not merely empty.
TEST_F(ConsentChainTest, TheRequestCarriesDebugSettingsOnlyForATestConsent) {
    for (const bool test : {false, true}) {
        RestartAds({test, "hashed-device"});
        ASSERT_TRUE(net().lastConsentParameters);
        const ads::ConsentRequestParameters& sent = *net().lastConsentParameters;
        EXPECT_FALSE(sent.tagForUnderAgeOfConsent);
        EXPECT_EQ(sent.debugSettings.has_value(), test);
        if (test) {
            EXPECT_EQ(sent.debugSettings->geography, ads::DebugGeography::Eea);
            EXPECT_EQ(sent.debugSettings->testDeviceHashedIds,
                      (std::vector<std::string>{"hashed-device"}));
        }
    }
}

// Only the status Required puts a form on the screen; Obtained, NotRequired and Unknown end with
// the same line. An update without an available form ends the chain silently.
TEST_F(ConsentChainTest, EachStageEndsTheChainWithItsLine) {
    struct Case {
        const char* name;
        ads::ConsentUpdate update;
        std::optional<ads::FormError> loadError;
        bool showFails;
        std::vector<std::string> lines;
        bool shown;
    };
    const Case cases[] = {
        {"update fails",
         {ads::ConsentStatus::Unknown, false, ads::FormError{1, "offline"}},
         {},
         false,
         {"Consent info update error=> code 1: offline"},
         false},
        {"no form", {ads::ConsentStatus::NotRequired, false, {}}, {}, false, {}, false},
        {"form fails to load",
         {ads::ConsentStatus::Required, true, {}},
         ads::FormError{2, "unavailable"},
         false,
         {"Consent form load error=> code 2: unavailable"},
         false},
        {"obtained",
         {ads::ConsentStatus::Obtained, true, {}},
         {},
         false,
         {"There's no need to show consent=>"},
         false},
        {"not required",
         {ads::ConsentStatus::NotRequired, true, {}},
         {},
         false,
         {"There's no need to show consent=>"},
         false},
        {"unknown",
         {ads::ConsentStatus::Unknown, true, {}},
         {},
         false,
         {"There's no need to show consent=>"},
         false},
        {"required", {ads::ConsentStatus::Required, true, {}}, {}, false, {}, true},
        {"required, show fails",
         {ads::ConsentStatus::Required, true, {}},
         {},
         true,
         {"Consent show error=> code 3: already showing"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A restart gives each case a new log as well, so the lines compared below belong to that
        // case alone.
        RestartAds();
        Update(c.update);
        engine::Ref<ads::ScriptedConsentForm> form;
        if (c.loadError) {
            net().FailConsentForm(*c.loadError);
        } else {
            form = net().FillConsentForm();
        }
        h.Frames(1);
        // `form` is null when its load was failed, hence the test before `showing()`.
        EXPECT_EQ(form && form->showing(), c.shown);
        if (form && form->showing()) {
            ads::ConsentDismissal dismissal{ads::ConsentStatus::Obtained, std::nullopt};
            // A failure to show is reported through the dismissal, so this case still counts as
            // shown and its error line appears only afterwards.
            if (c.showFails) {
                dismissal.error = ads::FormError{3, "already showing"};
            }
            form->Dismiss(dismissal);
            h.Frames(1);
        }
        EXPECT_EQ(ConsentLines(), c.lines);
        // No stage may leave a form load behind, nor ask for another one after the chain has
        // ended.
        EXPECT_EQ(net().pendingFormLoads(), 0);
    }
}

// Both requests are open at the same time, which proves that initialization is not held back until
// the consent update is answered.
TEST_F(ConsentChainTest, TheSdkStartsWithoutWaitingForConsent) {
    h.Frames(1);
    EXPECT_EQ(net().pendingConsentUpdates(), 1);
    EXPECT_EQ(net().pendingInitializations(), 1);
}

} // namespace

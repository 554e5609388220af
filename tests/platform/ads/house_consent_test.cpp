// The house consent service asks the player once, in the European Economic Area, with a
// dialog of two answers, and keeps the answer in the settings store.

#include "ads_fixture.h"

#include "platform/device/temp_directory.h"
#include "platform/settings/settings.h"

#include <filesystem>

namespace {

using namespace ads_testing;
using ads::ConsentStatus;

// Both runs in the first test use this one key, so the second finds what the first one stored.
constexpr const char* kConsentKey = "consent-answer";

class HouseConsentTest : public HouseAdsTest {
protected:
    // The order matters. The network's settings hold a bare pointer to the store, so the SDK and
    // the network go before it, and the store goes before the directory that holds its file. Left
    // to the implicit destructors, the store, a member of this class, would go before the base
    // class's members that still point to it.
    ~HouseConsentTest() override {
        sdk.reset();
        house.reset();
        store.reset();
        std::filesystem::remove_all(directory);
    }
    // A network whose consent answers stay in the settings store.
    ads::HouseAdSettings Stored() {
        ads::HouseAdSettings settings = Settings();
        settings.consentStore = store.get();
        settings.consentKey = kConsentKey;
        return settings;
    }
    // Sends one consent update and runs the engine until its answer comes. The callback writes to
    // locals by reference, so this must not return before the answer does. An empty result means
    // the update succeeded.
    std::optional<ads::FormError> Update(ads::ConsentRequestParameters parameters = {}) {
        std::optional<ads::FormError> error;
        // A separate flag is needed because a successful answer leaves the error empty, just as no
        // answer would.
        bool done = false;
        sdk->consentInformation().Update(parameters, [&](const auto& e) {
            error = e;
            done = true;
        });
        RunUntil([&done] { return done; });
        return error;
    }
    // Loads a form the same way, waiting for the callback. A null result means the load failed; a
    // caller that wants the reason passes a place for the error, which is emptied when the load
    // succeeds.
    std::unique_ptr<ads::ConsentForm> LoadForm(std::optional<ads::FormError>* error = nullptr) {
        std::unique_ptr<ads::ConsentForm> form;
        bool done = false;
        ads::ConsentForm::Load(*sdk, [&](auto f, auto e) {
            form = std::move(f);
            done = true;
            if (error != nullptr) {
                *error = e;
            }
        });
        RunUntil([&done] { return done; });
        return form;
    }
    ConsentStatus Status() { return sdk->consentInformation().consentStatus(); }

    // Declared before the store because members are initialized in declaration order and the
    // store's path is built from it.
    const std::filesystem::path directory = engine::MakeTempDirectory("ads-consent");
    std::unique_ptr<engine::Settings> store =
        std::make_unique<engine::Settings>(directory / "settings.db");
};

TEST_F(HouseConsentTest, ThePlayerIsAskedOnceAndTheAnswerIsKept) {
    Start(Stored());
    EXPECT_FALSE(Update());
    EXPECT_EQ(Status(), ConsentStatus::Required);
    EXPECT_TRUE(sdk->consentInformation().IsConsentFormAvailable());
    auto form = LoadForm();
    ASSERT_TRUE(form);
    int dismissals = 0;
    // The same callback reports a form that was closed and one that could not be shown; an empty
    // error tells the first from the second.
    form->Show([&dismissals](const auto& error) {
        EXPECT_FALSE(error);
        ++dismissals;
    });
    EXPECT_TRUE(Shows("Title"));
    EXPECT_TRUE(Shows("Do not consent"));
    EXPECT_TRUE(Tap("Consent"));
    // The dialog has to be gone at the tap itself, while the callback is counted only after the
    // next frame.
    EXPECT_FALSE(Shows("Consent"));
    h.Frames(1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(Status(), ConsentStatus::Obtained);
    // Obtained says only that the player answered, so which answer it was is checked on the
    // network's consent service.
    EXPECT_EQ(house->consent().answer(), true);

    // A new network over the same store and key stands for a new run. It still needs an update
    // before the status is read, and then reports Obtained with no form shown.
    Start(Stored()); // the next run
    EXPECT_FALSE(Update());
    EXPECT_EQ(Status(), ConsentStatus::Obtained);
    sdk->consentInformation().Reset();
    EXPECT_EQ(Status(), ConsentStatus::Unknown);
    // Reset has to clear the stored answer as well as the status: if the answer had stayed in the
    // store, this third run would report Obtained again.
    Start(Stored());
    EXPECT_FALSE(Update());
    EXPECT_EQ(Status(), ConsentStatus::Required);
}

TEST_F(HouseConsentTest, DecliningObtainsTheStatusToo) {
    Start(Stored());
    Update();
    auto form = LoadForm();
    form->Show(nullptr);
    EXPECT_FALSE(Tap("Pause")); // nothing under the dialog takes the pointer
    EXPECT_TRUE(Tap("Do not consent"));
    h.Frames(1);
    EXPECT_EQ(Status(), ConsentStatus::Obtained);
    EXPECT_EQ(house->consent().answer(), false);
}

TEST_F(HouseConsentTest, WhoIsAsked) {
    struct Case {
        const char* name;
        bool inEea;
        // The first field is the under-age tag, the second the optional debug settings.
        ads::ConsentRequestParameters parameters;
        ConsentStatus status;
    };
    // Debug geography outranks the network's own setting: with inEea false, Eea still gives
    // Required, and with inEea true, NotEea gives NotRequired.
    const ads::ConsentDebugSettings eea{ads::DebugGeography::Eea, {"device"}};
    const ads::ConsentDebugSettings elsewhere{ads::DebugGeography::NotEea, {}};
    const Case cases[] = {
        {"in the area", true, {}, ConsentStatus::Required},
        {"outside it", false, {}, ConsentStatus::NotRequired},
        {"under the age of consent", true, {true, std::nullopt}, ConsentStatus::NotRequired},
        {"debugging in the area", false, {false, eea}, ConsentStatus::Required},
        {"debugging outside it", true, {false, elsewhere}, ConsentStatus::NotRequired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from plain Settings() and not Stored(), so the rows do not share this fixture's
        // store.
        ads::HouseAdSettings settings = Settings();
        settings.inEea = c.inEea;
        Start(settings);
        EXPECT_FALSE(Update(c.parameters));
        EXPECT_EQ(Status(), c.status);
        const bool asked = c.status == ConsentStatus::Required;
        EXPECT_EQ(sdk->consentInformation().IsConsentFormAvailable(), asked);
        std::optional<ads::FormError> error;
        // A form and an error exclude each other: where consent is required the load gives a form
        // and no error, elsewhere a null form and an error.
        EXPECT_EQ(LoadForm(&error) != nullptr, asked);
        EXPECT_EQ(error.has_value(), !asked);
    }
}

TEST_F(HouseConsentTest, FailuresAreFormErrors) {
    ads::HouseAdSettings failing = Settings();
    // A rate of 1 makes the failure certain. The failed update leaves the status at Unknown, as if
    // none had been asked for.
    failing.loadFailureRate = 1;
    Start(failing);
    const auto error = Update();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, ads::form_error_code::kNetwork);
    EXPECT_EQ(Status(), ConsentStatus::Unknown);

    ads::HouseAdSettings unshowable = Settings();
    // Here the update and the form load succeed and only showing fails, so the error arrives
    // through the dismissal callback. The status stays Required, since the player has given no
    // answer.
    unshowable.showFailureRate = 1;
    Start(unshowable);
    Update();
    auto form = LoadForm();
    std::optional<ads::FormError> dismissed;
    form->Show([&dismissed](const auto& e) { dismissed = e; });
    h.Frames(1);
    ASSERT_TRUE(dismissed);
    EXPECT_EQ(dismissed->code, ads::form_error_code::kInternal);
    EXPECT_EQ(Status(), ConsentStatus::Required);
    EXPECT_FALSE(Shows("Consent"));
}

} // namespace

/*
 * Presses the main page's link buttons and the privacy panel's, and reads back the address through
 * engine::LastOpenedLink. Both components sit on one object in a scene the fixture opens, while a
 * log listener gathers lines. A refused link therefore shows twice: the last link stays as it was
 * and one line is logged. The last test covers the exit dialog's answers.
 */
#include "menu_fixture.h"

#include "menus/main_page.h"
#include "menus/privacy_panel_qv.h"

#include "platform/device/open_link.h"
#include "platform/log/log.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::MenuFixture;

constexpr const char* kBefore = "https://before.example/";

class LinksTest : public MenuFixture {
protected:
    LinksTest() {
        // The last opened link is kept outside the fixture, so each test starts it from the same
        // known address.
        engine::OpenLink(kBefore);
        listener_ = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        Open([](engine::Scene& scene) {
            engine::SceneObject& o = scene.CreateObject("Menus");
            o.AddComponent<Main_Page>();
            o.AddComponent<PrivacyPanel_QV>();
        });
        // These plain pointers hold as long as the scene does; no test here opens another one.
        page = h.engine.FindObjectOfType<Main_Page>();
        panel = h.engine.FindObjectOfType<PrivacyPanel_QV>();
    }
    // The listener captures this, so it has to go before the fixture does, or a later log line
    // would be added to a destroyed vector.
    ~LinksTest() override { engine::Log::RemoveListener(listener_); }

    Main_Page* page = nullptr;
    PrivacyPanel_QV* panel = nullptr;
    std::vector<std::string> log;

private:
    int listener_ = 0;
};

// Each button opens the link its scene gives it, and only a web address.
TEST_F(LinksTest, TheButtonsOpenTheirWebLinksAndNothingElse) {
    struct Case {
        std::string* url; // the page's setting for the button
        std::function<void()> press;
    };
    const Case cases[] = {{&page->moreGamesLink, [this] { page->OnClickMore_Game(); }},
                          {&page->rateUsLink, [this] { page->OnClickRate_Us(); }},
                          {&page->privacyPolicyLink, [this] { page->Vist_Web(); }}};
    for (const Case& c : cases) {
        for (const char* url : {"https://games.example/page", "file:///etc/passwd",
                                "javascript:alert(1)", "http://shop.example/?id=2"}) {
            SCOPED_TRACE(url);
            // For the file address this is the games page opened just before it, and pressing the
            // button must leave it in place.
            const std::string before = engine::LastOpenedLink();
            // Dropping earlier lines makes the count below belong to this one press.
            log.clear();
            *c.url = url;
            c.press();
            // The prefix covers both http and https, which is enough to sort the four addresses
            // above.
            const bool web = std::string(url).starts_with("http");
            EXPECT_EQ(engine::LastOpenedLink(), web ? url : before);
            EXPECT_EQ(log.size(), web ? 0u : 1u) << "a refused link says so";
        }
    }
}

TEST_F(LinksTest, ThePrivacyPanelOpensTheAccessPointsLinkOrElseItsOwn) {
    panel->privacyPolicyLink = "https://own.example/privacy";
    panel->VisitWebsite();
    EXPECT_EQ(engine::LastOpenedLink(), "https://own.example/privacy");
    // Up to here the panel had just its own link to open. Once the access point exists its address
    // wins, although the panel's own is still set.
    AddAdAccess();
    AssignAdIds_QV::instance->privacypolicy = "https://ads.example/privacy";
    panel->VisitWebsite();
    EXPECT_EQ(engine::LastOpenedLink(), "https://ads.example/privacy");
}

TEST_F(LinksTest, YesOnTheExitDialogQuitsAfterTheFrame) {
    page->OnClickNo();
    EXPECT_FALSE(h.engine.quitRequested);
    page->OnClickyes();
    // The flag is set within the call itself; no frame runs before it is read.
    EXPECT_TRUE(h.engine.quitRequested);
}

} // namespace

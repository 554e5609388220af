#pragma once

// The start-up privacy panel: holds the start-up loading back until the player accepts the
// maker's privacy policy, and remembers the acceptance ("pp").

#include "menus/loading_start.h"

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

#include <string>

class PrivacyPanel_QV : public engine::Component {
public:
    engine::Ref<engine::SceneObject> PPPanel;
    engine::Event<> OnAcceptPolicy; // at start-up, when the policy was accepted before
    engine::Ref<::Loading_Start> Loading_Start;
    // Opened while the ad access point, which holds the link, is absent.
    std::string privacyPolicyLink;

    void VisitWebsite();
    void AcceptOurPrivacyPolicy();

protected:
    void Awake() override;

private:
    void SetPanel(bool shown);
};

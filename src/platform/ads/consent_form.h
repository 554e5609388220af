#pragma once

// The consent form of the consent service: loaded when the service has one, shown over
// everything, and dismissed by the player's answer, which becomes the consent status.

#include "platform/ads/ad_network.h"
#include "platform/ads/ad_object.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine::ads {

class ConsentForm : public AdObject {
public:
    using LoadCompletion =
        std::function<void(std::unique_ptr<ConsentForm>, std::optional<FormError>)>;
    using DismissCompletion = std::function<void(const std::optional<FormError>&)>;

    // Load gives a form made from what the network loaded.
    ConsentForm(MobileAds& sdk, std::unique_ptr<NetworkConsentForm> network);
    ~ConsentForm() override;

    // `completion` gets the form, or none and the error.
    static void Load(MobileAds& sdk, LoadCompletion completion);
    // `onDismissed` gets no error once the player has answered.
    void Show(DismissCompletion onDismissed);

private:
    void Detach() override { network_.reset(); }

    std::unique_ptr<NetworkConsentForm> network_;
};

} // namespace engine::ads

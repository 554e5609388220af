#pragma once

// The ad unit ids, a data asset shipped with the game as the resource "GoogleAdsSettings": a
// production and a test id per format and the switch between them. The test ids default to
// the ad network's published sample units, so a build without its own ids still serves test
// ads; the shipped values are set where the asset is registered.

#include <string>
#include <string_view>

class GoogleAdsSettings {
public:
    static constexpr std::string_view kResourceName = "GoogleAdsSettings";

    std::string m_BannerId;
    std::string m_IntersititialId;
    std::string m_RewardedId;
    std::string m_NativeID;
    bool m_IsTestAds = true;
    std::string t_BannerID = "ca-app-pub-3940256099942544/6300978111";
    std::string t_InterstitialID = "ca-app-pub-3940256099942544/1033173712";
    std::string t_RewardedAdId = "ca-app-pub-3940256099942544/5224354917";
    std::string t_NativeID = "ca-app-pub-3940256099942544/2247696110";

    const std::string& BannerID() const { return IsTestAds() ? t_BannerID : m_BannerId; }
    const std::string& InterstitialID() const {
        return IsTestAds() ? t_InterstitialID : m_IntersititialId;
    }
    const std::string& RewardedID() const { return IsTestAds() ? t_RewardedAdId : m_RewardedId; }
    const std::string& NativeID() const { return IsTestAds() ? t_NativeID : m_NativeID; }

private:
    bool IsTestAds() const { return m_IsTestAds; }
};

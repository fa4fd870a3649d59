#pragma once
// The static face of the ad manager for the framework scenes and the look scenes' paced
// adverts: it honours the player's remove-ads flag. The other operations do nothing.
#include <string>

class NVO_AdsManager {
public:
    static void ShowInterstitial(int sequenceID, const std::string& SceneName);
    // The interstitial asked for at once on the way out of a screen: the recorded manager's,
    // without searching for one and without a warning when there is none, and, as every
    // interstitial, none for a player who removed adverts.
    static void ShowInterstitialNow();
    static void ShowRewardedVideo(int sequenceID, const std::string& SceneName);
    static void ShowBanner(int sequenceID, const std::string& SceneName);
    static void HideBanner();
    static void RemoveAdvertisements();
};

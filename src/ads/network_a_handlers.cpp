/*
 * Ties network A's event lists to the manager's handlers, which keep the availability flags,
 * request new adverts and pay rewards. Nothing here checks for earlier listeners, so call it once
 * per manager.
 */
#include "ads/network_a_handlers.h"

#include "ads/my_ads_manager.h"

namespace ads {

void AttachNetworkAHandlers(MyAdsManager& m) {
    m.OnBannerAdLoadEvent.AddListener([&m] { m.OnNetABannerAdLoaded(); }, &m);
    m.OnBannerAdFailToLoadEvent.AddListener([&m] { m.OnNetABannerAdFailToLoad(); }, &m);
    m.OnNetAInterstitialLoadedEvent.AddListener([&m] { m.OnInterstitialLoaded(); }, &m);
    m.OnNetAInterstitialClosedEvent.AddListener([&m] { m.OnInterstitialClosed(); }, &m);
    m.OnRewardedLoadedEvent.AddListener([&m] { m.OnRewardedLoaded(); }, &m);
    m.OnUserEarnedRewardEvent.AddListener([&m] { m.OnRewardEarned(); }, &m);
    m.OnRewardedClosedEvent.AddListener([&m] { m.OnRewardClosed(); }, &m);
}

}  // namespace ads

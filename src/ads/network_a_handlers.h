#pragma once
// The scene configuration's usual wiring of network A's callback lists to the manager's
// handlers. Without it network A's loads, closes and rewards reach nobody.
class MyAdsManager;

namespace ads {

void AttachNetworkAHandlers(MyAdsManager& manager);

}  // namespace ads

#pragma once
// Where the game gets its ad network and analytics clients from. The program installs the
// simulated ones at start-up, tests install scripted ones; the ad manager and the analytics
// wrapper know only the interfaces. With nothing installed the networks never fill and
// design events go to the file in the data folder.
#include <functional>
#include <memory>

#include "platform/services/ad_network_a.h"
#include "platform/services/ad_network_b.h"
#include "platform/services/analytics_client.h"

class AdServices {
public:
    using NetworkAFactory = std::function<std::unique_ptr<engine::NetworkAClient>()>;
    using NetworkBFactory = std::function<std::unique_ptr<engine::NetworkBClient>()>;

    static void Install(NetworkAFactory networkA, NetworkBFactory networkB,
                        std::shared_ptr<engine::AnalyticsClient> analytics);
    // Back to nothing installed.
    static void Reset();

    // A new client for each ad manager that starts.
    static std::unique_ptr<engine::NetworkAClient> MakeNetworkA();
    static std::unique_ptr<engine::NetworkBClient> MakeNetworkB();
    // The one analytics client of the process.
    static engine::AnalyticsClient& Analytics();
};

namespace ads {

// The shipped services: simulated networks filling as `--ads` says, analytics to a file.
void InstallSimulatedServices();

}  // namespace ads

/*
 * Install replaces two factories and a shared analytics client, all held in file-level variables.
 * Each network request runs its factory afresh and hands over ownership, while analytics is one
 * object built on demand.
 */
#include "ads/ad_services.h"

#include "ads/simulated/analytics_client_file.h"
#include "platform/engine/launch_options.h"
#include "ads/simulated/simulated_network_a.h"
#include "ads/simulated/simulated_network_b.h"

namespace {
AdServices::NetworkAFactory networkAFactory;
AdServices::NetworkBFactory networkBFactory;
std::shared_ptr<engine::AnalyticsClient> analyticsClient;
}  // namespace

void AdServices::Install(NetworkAFactory networkA, NetworkBFactory networkB, std::shared_ptr<engine::AnalyticsClient> analytics) {
    networkAFactory = std::move(networkA);
    networkBFactory = std::move(networkB);
    analyticsClient = std::move(analytics);
}

void AdServices::Reset() { Install(nullptr, nullptr, nullptr); }

std::unique_ptr<engine::NetworkAClient> AdServices::MakeNetworkA() {
    // An empty factory and one that returns null end the same way, in a client that never fills,
    // so callers never get null.
    if (networkAFactory)
        if (auto client = networkAFactory()) return client;
    return std::make_unique<engine::SimulatedNetworkA>(engine::AdFill::NoFill);
}

std::unique_ptr<engine::NetworkBClient> AdServices::MakeNetworkB() {
    if (networkBFactory)
        if (auto client = networkBFactory()) return client;
    return std::make_unique<engine::SimulatedNetworkB>(engine::AdFill::NoFill);
}

engine::AnalyticsClient& AdServices::Analytics() {
    if (!analyticsClient) analyticsClient = std::make_shared<engine::FileAnalyticsClient>();
    // The reference lasts only while the client has an owner, and Install gives up this one.
    return *analyticsClient;
}

namespace ads {

void InstallSimulatedServices() {
    // The lambdas read adFill when a client is made, so a value set after installation still
    // counts.
    AdServices::Install([] { return std::make_unique<engine::SimulatedNetworkA>(engine::LaunchOptions::adFill); },
                        [] { return std::make_unique<engine::SimulatedNetworkB>(engine::LaunchOptions::adFill); },
                        std::make_shared<engine::FileAnalyticsClient>());
}

}  // namespace ads

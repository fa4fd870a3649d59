#pragma once
// A fresh engine plus fresh game records for each menu test, and an analytics client that
// keeps what it is sent.
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_services.h"
#include "core/game_manager.h"
#include "core/nvo_save_load.h"
#include "core/outbound_links.h"
#include "core/save_data.h"
#include "platform/services/analytics_client.h"
#include "support/engine_fixture.h"
#include "support/recording_analytics.h"

namespace menustest {

using testsupport::RecordingAnalytics;

// Every address names its own slot, so a test can tell which one was opened.
inline OutboundLinks NamedLinks() {
    OutboundLinks links;
    links.rateUs = "https://store.test/rate";
    links.moreGames = "https://store.test/more";
    links.privacyPolicy = "https://site.test/privacy";
    for (int i = 0; i < OutboundLinks::kCrossPromotionSlots; ++i)
        links.crossPromotion[static_cast<std::size_t>(i)] = "https://store.test/cp" + std::to_string(i + 1);
    return links;
}

class MenusTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SaveData::Instance().ResetToCreationValues();
        GameManager::Instance().ResetToCreationValues();
        NVO_SaveLoad::ResetFilePath();
        analytics = std::make_shared<RecordingAnalytics>();
        AdServices::Install(nullptr, nullptr, analytics);
        savedLinks = OutboundLinks::Shared();
        OutboundLinks::Shared() = NamedLinks();
    }
    void TearDown() override {
        EngineTest::TearDown();
        OutboundLinks::Shared() = savedLinks;
        AdServices::Reset();
    }

    std::shared_ptr<RecordingAnalytics> analytics;
    OutboundLinks savedLinks;
};

}  // namespace menustest

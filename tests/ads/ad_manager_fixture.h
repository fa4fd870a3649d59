#pragma once
// An ad manager over scripted networks, started, with network A's handlers attached and
// both networks' reports in the test's hands.
#include <memory>

#include "ads/my_ads_manager.h"
#include "ads/network_a_handlers.h"
#include "platform/audio/audio.h"
#include "support/engine_fixture.h"
#include "support/scripted_ad_clients.h"

using Format = testsupport::ScriptedNetworkB::Format;

class AdManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        services = std::make_unique<testsupport::ScriptedAdServices>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        services.reset();
    }

    // Awake at once; `configure` runs before Start, as the scene editor's settings would.
    template <class F>
    MyAdsManager& StartManager(F&& configure, bool attachHandlers = true) {
        auto& object = Object("MyAdsManager");
        auto& manager = object.AddComponent<MyAdsManager>();
        if (attachHandlers) ads::AttachNetworkAHandlers(manager);
        configure(manager);
        Frames(1);
        return manager;
    }
    MyAdsManager& StartManager(MyAdsManager::AdsType type = MyAdsManager::AdsType::LiveAds) {
        return StartManager([type](MyAdsManager& m) { m.adsType = type; });
    }

    // Both networks report their initialisation; network A's arrives in the next frame.
    void InitializeBoth() {
        b().CompleteInit();
        a().CompleteInit();
        Frames(1);
    }
    // Every advert of both networks loaded.
    MyAdsManager& ReadyManager() {
        MyAdsManager& m = StartManager();
        InitializeBoth();
        a().interstitial->CompleteLoad();
        a().rewarded->CompleteLoad();
        b().CompleteLoad(Format::Interstitial);
        b().CompleteLoad(Format::Rewarded);
        return m;
    }

    testsupport::ScriptedNetworkA& a() { return *services->networkA(); }
    testsupport::ScriptedNetworkB& b() { return *services->networkB(); }
    int BShows(Format format) const {
        int n = 0;
        for (const auto& call : services->networkB()->shows) n += call.format == format ? 1 : 0;
        return n;
    }
    static bool AudioPaused() { return engine::AudioListener::pause && engine::AudioListener::volume == 0.0f; }
    static bool AudioRestored() { return !engine::AudioListener::pause && engine::AudioListener::volume == 1.0f; }

    std::unique_ptr<testsupport::ScriptedAdServices> services;
};

#include "ads/ga_manager.h"

#include "ads/ad_services.h"
#include "platform/engine/game_object.h"

void GAManager::Awake() {
    if (Instance) {
        engine::Destroy(&gameObject());
    } else {
        Instance = this;
    }
    engine::DontDestroyOnLoad(gameObject());
    // Every wrapper asks, the removed duplicate too; the client takes repeats in its stride.
    AdServices::Analytics().Initialize();
}

void GAManager::LogDesignEvent(const std::string& eventName) { AdServices::Analytics().NewDesignEvent(eventName); }

void GAManager::InitGA() { AdServices::Analytics().Initialize(); }

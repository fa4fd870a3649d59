#pragma once
// Settings of the ad networks that must not live in the code. The network B SDK key comes
// from the environment variable DRESSUP_NETB_SDK_KEY or, failing that, from the key
// "NetBSdkKey" of AdSettings.json in the data folder. The key is a secret: nothing logs it,
// and the variable is removed from the environment at the first read (the key is kept).
#include <string>

class AdSettings {
public:
    static constexpr const char* kSdkKeyVariable = "DRESSUP_NETB_SDK_KEY";
    static constexpr const char* kFileName = "AdSettings.json";

    // Empty when neither place has one; network B then starts without a key.
    static std::string NetBSdkKey();
    // Forgets the key taken from the environment, for tests that set another.
    static void ForgetEnvironmentKey();
};

/*
 * Tests the thin layer between the game and the ad manager, together with the objects that exist
 * once per run and the lookup of network B's key. The interstitial tests count shows with the
 * removed-adverts flag on and off. The duplicate tests add a second component and let a frame
 * pass, after which the first must still be the recorded instance. The key tests write a settings
 * file or an environment variable and read the key back. Save data and a key taken from the
 * environment outlive a test, so they are reset before the next one.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ad_manager_fixture.h"
#include "ads/ad_settings.h"
#include "ads/ga_manager.h"
#include "ads/helper.h"
#include "ads/log_events.h"
#include "ads/nvo_ads_manager.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/engine.h"
#include "platform/files/json.h"
#include "platform/widgets/mesh.h"

namespace {

class FacadeTest : public AdManagerTest {
protected:
    // The save data is one process-wide instance, so a RemoveAds flag left set by one test would
    // suppress the adverts of the next.
    void SetUp() override {
        AdManagerTest::SetUp();
        NVO_SaveLoad::ResetFilePath();
        SaveData::Instance().ResetToCreationValues();
    }
    void TearDown() override {
        SaveData::Instance().ResetToCreationValues();
        NVO_SaveLoad::ResetFilePath();
        AdManagerTest::TearDown();
    }
};

TEST_F(FacadeTest, ShowInterstitialShowsAnAdvertUnlessAdvertsAreRemoved) {
    MyAdsManager& m = ReadyManager();
    SaveData::Instance().RemoveAds = true;
    NVO_AdsManager::ShowInterstitial(3, "Anything");
    EXPECT_EQ(a().interstitial->shows, 0);
    // Both counters matter: a suppressed show must not fall back to network B.
    EXPECT_EQ(BShows(Format::Interstitial), 0);

    // The direct call does not look at the flag.
    m.ShowInterstitialAds();
    EXPECT_EQ(a().interstitial->shows, 1);
    // The close replaces the interstitial object, so its show count starts again and the 1
    // expected below belongs to the new one.
    a().interstitial->Close();
    a().interstitial->CompleteLoad();

    SaveData::Instance().RemoveAds = false;
    NVO_AdsManager::ShowInterstitial(0, "");
    EXPECT_EQ(a().interstitial->shows, 1);
}

TEST_F(FacadeTest, TheInterstitialOnTheWayOutHonoursRemovedAdvertsAndNeedsNoSearch) {
    ReadyManager();
    SaveData::Instance().RemoveAds = true;
    NVO_AdsManager::ShowInterstitialNow();
    EXPECT_EQ(a().interstitial->shows, 0);
    EXPECT_EQ(BShows(Format::Interstitial), 0);
    SaveData::Instance().RemoveAds = false;
    NVO_AdsManager::ShowInterstitialNow();
    EXPECT_EQ(a().interstitial->shows, 1);
}

TEST_F(FacadeTest, TheInterstitialOnTheWayOutWithoutAManagerDoesNothingQuietly) {
    // Unlike ShowInterstitial, which warns when it finds no manager, this call leaves the log
    // empty.
    NVO_AdsManager::ShowInterstitialNow();
    EXPECT_TRUE(engine::Log::Entries().empty());
}

TEST_F(FacadeTest, ShowInterstitialWithoutAManagerWarns) {
    NVO_AdsManager::ShowInterstitial(1, "MainMenu");
    EXPECT_TRUE(Logged("MyAdsManager Instance Not Found !", engine::LogLevel::Warning));
}

TEST_F(FacadeTest, TheOtherFacadeOperationsDoNothing) {
    MyAdsManager& m = ReadyManager();
    // Removes what start-up may have logged, so that the empty log below speaks for the four calls
    // alone.
    engine::Log::Clear();
    NVO_AdsManager::ShowRewardedVideo(1, "x");
    NVO_AdsManager::ShowBanner(1, "x");
    NVO_AdsManager::HideBanner();
    NVO_AdsManager::RemoveAdvertisements();
    EXPECT_EQ(a().rewarded->shows, 0);
    EXPECT_TRUE(b().bannerShows.empty());
    EXPECT_FALSE(m.isBannerShowing);
    EXPECT_TRUE(engine::Log::Entries().empty());
}

TEST_F(FacadeTest, RemoveAdsSetsTheFlagAndSavesIt) {
    Helper::RemoveAds();
    EXPECT_TRUE(SaveData::Instance().RemoveAds);
    std::ifstream in(dataDir / "SavedGame.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(engine::Json::parse(text.str())["RemoveAds"].get<bool>());
}

// ---------------------------------------------------------------- single instances

TEST_F(FacadeTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsAdvertsAndSubscribers) {
    MyAdsManager& first = ReadyManager();
    int rewards = 0;
    first.onRewardedVideoAdCompletedEvent.AddListener([&] { ++rewards; });
    auto* firstA = services->networkA();

    // The reference must not be used after the next frame, since the duplicate's object is gone by
    // then.
    auto& second = Object("MyAdsManager (later scene)").AddComponent<MyAdsManager>();
    EXPECT_EQ(services->networkA(), firstA);  // the duplicate made no clients
    Frames(1);

    EXPECT_FALSE(scene().Find("MyAdsManager (later scene)"));
    EXPECT_EQ(MyAdsManager::Instance(), &first);
    EXPECT_TRUE(first.IsRewardedAvailable());
    EXPECT_EQ(a().initializeCalls, 1);
    first.ShowRewardedVideos();
    EXPECT_TRUE(testsupport::PayOutRewardedAdvert(*services));
    EXPECT_EQ(rewards, 1);
    (void)second;
}

TEST_F(FacadeTest, TheManagerSurvivesSceneLoads) {
    MyAdsManager& m = StartManager();
    EXPECT_EQ(&m.gameObject().scene(), &engine::Engine::Get().survivorScene());
    engine::Engine::Get().NewScene("Next");
    EXPECT_EQ(MyAdsManager::Instance(), &m);
}

TEST_F(FacadeTest, InstanceFindsAnUnrecordedManagerInTheLoadedScenes) {
    MyAdsManager& m = StartManager();
    // Emptying the static reference forces Instance() to search the loaded scenes; the check on
    // instance afterwards shows that the manager it finds is recorded again.
    MyAdsManager::instance = nullptr;
    EXPECT_EQ(MyAdsManager::Instance(), &m);
    EXPECT_EQ(MyAdsManager::instance.get(), &m);
}

TEST_F(FacadeTest, ASecondAnalyticsWrapperRemovesItselfButStillAsksTheClientToInitialise) {
    auto& first = Object("GAManager").AddComponent<GAManager>();
    EXPECT_EQ(GAManager::Instance.get(), &first);
    Object("GAManager (again)").AddComponent<GAManager>();
    Frames(1);
    EXPECT_EQ(GAManager::Instance.get(), &first);
    EXPECT_EQ(engine::Engine::Get().survivorScene().roots().size(), 1u);
    // One call from each wrapper, the duplicate included.
    EXPECT_EQ(services->analytics().initializeCalls, 2);

    GAManager::Instance->LogDesignEvent("Scene:Menu12");
    EXPECT_EQ(services->analytics().designEvents, std::vector<std::string>{"Scene:Menu12"});
}

TEST_F(FacadeTest, LogEventsIsOneSinkAttachedToNoSceneThatTakesAnything) {
    LogEvents* sink = LogEvents::Instance();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(LogEvents::Instance(), sink);
    sink->Event("", "", "");
    sink->EventStarted("MyGamePlay", "Level", "3");
    sink->EventCompleted("MyGamePlay", "Level", "3");
    sink->EventFailed("", "Level", "");
    EXPECT_TRUE(engine::Log::Entries().empty());
    EXPECT_TRUE(engine::Engine::Get().activeScene().roots().empty());
}

// ---------------------------------------------------------------- the network B key

TEST_F(FacadeTest, TheNetworkBKeyComesFromTheEnvironmentOrTheDataFolderAndIsNeverLogged) {
    const std::string fileKey = "file_key_0123456789";
    // At this point only the file holds a key. Once the variable is set it wins, although the file
    // is still there.
    std::ofstream(dataDir / AdSettings::kFileName) << R"({"NetBSdkKey": ")" << fileKey << "\"}";
    ::unsetenv(AdSettings::kSdkKeyVariable);
    EXPECT_EQ(AdSettings::NetBSdkKey(), fileKey);

    ::setenv(AdSettings::kSdkKeyVariable, "env_key_abc", 1);
    EXPECT_EQ(AdSettings::NetBSdkKey(), "env_key_abc");
    // Read once and taken out of the environment, so that no program the game starts
    // inherits it; the key itself is kept.
    EXPECT_EQ(std::getenv(AdSettings::kSdkKeyVariable), nullptr);
    MyAdsManager& m = StartManager();
    b().CompleteInit();
    EXPECT_EQ(m.NetBSdkKey, "env_key_abc");
    EXPECT_EQ(b().sdkKey, "env_key_abc");
    // The key stays in memory after the variable is gone, so it has to be dropped here or later
    // tests would read it instead of their own file.
    AdSettings::ForgetEnvironmentKey();
    // The fragment occurs in both sample keys, so one search covers the file's key and the
    // variable's.
    for (const auto& entry : engine::Log::Entries()) EXPECT_EQ(entry.text.find("key_"), std::string::npos) << entry.text;
}

// The environment the process started with stays in its memory (and in /proc/<pid>/environ)
// after a variable is taken out: the key's bytes there are overwritten.
TEST_F(FacadeTest, TheKeysBytesInTheEnvironmentAreOverwrittenOnceItIsTaken) {
    // putenv puts this very array into the environment instead of a copy, so the test can look at
    // the bytes afterwards. It is static because the environment may still point to it when the
    // test returns.
    static char entry[] = "DRESSUP_NETB_SDK_KEY=env_key_secret";
    ASSERT_EQ(::putenv(entry), 0);
    EXPECT_EQ(AdSettings::NetBSdkKey(), "env_key_secret");
    EXPECT_EQ(std::getenv(AdSettings::kSdkKeyVariable), nullptr);
    EXPECT_EQ(std::string(entry), "DRESSUP_NETB_SDK_KEY=");
    // The name and equals sign take 21 bytes, so this reads the 14 that held the key and expects
    // zeros; an entry merely cut short would keep old letters behind the first zero.
    EXPECT_EQ(std::string(entry + sizeof "DRESSUP_NETB_SDK_KEY=" - 1, sizeof entry - sizeof "DRESSUP_NETB_SDK_KEY="),
              std::string(sizeof "env_key_secret" - 1, '\0'));
    AdSettings::ForgetEnvironmentKey();
}

TEST_F(FacadeTest, WithoutAKeyOrWithABrokenSettingsFileNetworkBStartsWithoutOne) {
    ::unsetenv(AdSettings::kSdkKeyVariable);
    EXPECT_EQ(AdSettings::NetBSdkKey(), "");
    std::ofstream(dataDir / AdSettings::kFileName) << "{ not json";
    EXPECT_EQ(AdSettings::NetBSdkKey(), "");
    EXPECT_TRUE(Logged("AdSettings.json is not a JSON object", engine::LogLevel::Warning));
    // Valid JSON, but a number is not taken as a key.
    std::ofstream(dataDir / AdSettings::kFileName) << R"({"NetBSdkKey": 42})";
    EXPECT_EQ(AdSettings::NetBSdkKey(), "");
    // Nested far deeper than any settings file is refused, not followed down the stack.
    engine::Log::Clear();
    // The brackets balance, so the text is well-formed and its depth is the reason for the
    // refusal.
    std::ofstream(dataDir / AdSettings::kFileName) << "{\"NetBSdkKey\": " << std::string(200000, '[') << std::string(200000, ']') << "}";
    EXPECT_EQ(AdSettings::NetBSdkKey(), "");
    EXPECT_TRUE(Logged("AdSettings.json is not a JSON object", engine::LogLevel::Warning));
}

// ---------------------------------------------------------------- textures

TEST(HelperTextures, OnlyBodyMaterialsOfActiveModelPartsGetTheTexture) {
    // This test uses no fixture, so it resets the engine itself, here and at the end.
    testsupport::ResetEngine();
    auto& model = engine::Engine::Get().NewScene().CreateObject("Player");
    auto& skinned = model.AddComponent<engine::SkinnedMeshRenderer>();
    skinned.materials = {{"Girl_Body", {}}, {"Girl_Hair", {}}};
    auto& child = model.AddChild("Dress");
    auto& plain = child.AddComponent<engine::MeshRenderer>();
    // Here the word stands in the middle of the name, so matching only the end would miss it.
    plain.materials = {{"Dress_Body_2", {}}};
    auto& hidden = model.AddChild("Hidden");
    auto& hiddenMesh = hidden.AddComponent<engine::MeshRenderer>();
    hiddenMesh.materials = {{"Hidden_Body", {}}};
    // The material's name would match; the inactive object is what keeps the texture away.
    hidden.SetActive(false);

    Helper::SetTextures(model, engine::Texture("skin_tan"));

    EXPECT_EQ(skinned.materials[0].textures.at("_MainTex"), engine::Texture("skin_tan"));
    EXPECT_TRUE(skinned.materials[1].textures.empty());
    EXPECT_EQ(plain.materials[0].textures.at("_MainTex"), engine::Texture("skin_tan"));
    EXPECT_TRUE(hiddenMesh.materials[0].textures.empty());
    engine::Engine::Get().Reset();
}

}  // namespace

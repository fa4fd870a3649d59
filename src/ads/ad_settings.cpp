#include "ads/ad_settings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/application.h"
#include "platform/json.h"
#include "platform/log.h"

namespace {
std::string keyFromFile() {
    const auto path = std::filesystem::path(engine::Application::persistentDataPath()) / AdSettings::kFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The warnings name the file and the problem, never what the file holds.
    const auto settings = engine::Json::parse(text.str(), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        engine::Log::Warning(std::string("Ad settings: ") + AdSettings::kFileName + " is not a JSON object; network B starts without an SDK key");
        return {};
    }
    const auto key = settings.find("NetBSdkKey");
    if (key == settings.end()) return {};
    std::string sdkKey;
    engine::ReadJsonValue(*key, sdkKey, std::string("\"NetBSdkKey\" in ") + AdSettings::kFileName);
    return sdkKey;
}
}  // namespace

std::string AdSettings::NetBSdkKey() {
    if (const char* fromEnvironment = std::getenv(kSdkKeyVariable); fromEnvironment && *fromEnvironment) return fromEnvironment;
    return keyFromFile();
}

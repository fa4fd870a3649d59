#include "ads/ad_settings.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/engine/application.h"
#include "platform/files/file_ops.h"
#include "platform/files/json.h"
#include "platform/files/log.h"

namespace {

// The key the environment gave, once it has been taken out of it.
std::optional<std::string>& keyFromEnvironment() {
    static std::optional<std::string> key;
    return key;
}

// The settings file is the player's own and the game never writes it: one that cannot be
// taken is left as it is, with a warning.
std::string keyFromFile() {
    const std::string path = (std::filesystem::path(engine::Application::persistentDataPath()) / AdSettings::kFileName).string();
    engine::FileOps& ops = engine::FileOps::Current();
    bool exists = false;
    if (!ops.Exists(path, exists) || !exists) return {};
    const std::string startsWithout = "; network B starts without an SDK key";
    std::string text;
    if (engine::FileResult read = ops.ReadAll(path, text); !read) {
        engine::Log::Warning(std::string("Ad settings: ") + AdSettings::kFileName + " cannot be read (" + read.reason + ")" + startsWithout);
        return {};
    }
    // The warnings name the file and the problem, never what the file holds.
    engine::Json settings;
    std::string reason;
    if (!engine::ParseJsonText(text, settings, reason, AdSettings::kFileName) || !settings.is_object()) {
        engine::Log::Warning(std::string("Ad settings: ") + AdSettings::kFileName + " is not a JSON object" + startsWithout);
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
    // Taken out of the environment when it is read, so that no program the game starts (the
    // opener of addresses) inherits the secret.
    if (char* fromEnvironment = std::getenv(kSdkKeyVariable)) {
        if (*fromEnvironment) keyFromEnvironment() = fromEnvironment;
        // Taking the variable out leaves its bytes where the process's environment began,
        // readable in /proc/<pid>/environ: they are overwritten first.
        std::memset(fromEnvironment, 0, std::strlen(fromEnvironment));
        ::unsetenv(kSdkKeyVariable);
    }
    if (keyFromEnvironment()) return *keyFromEnvironment();
    return keyFromFile();
}

void AdSettings::ForgetEnvironmentKey() { keyFromEnvironment().reset(); }

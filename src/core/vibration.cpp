#include "core/vibration.h"

#include "core/save_data.h"
#include "platform/engine/application.h"

bool Vibrate(Buzz buzz) {
    if (!SaveData::Instance().isVibration) return false;
    // A tap's worth for a purchase, longer for a reward, longest for a win.
    const int milliseconds = buzz == Buzz::Purchase ? 40 : buzz == Buzz::CoinReward ? 80 : 200;
    engine::Application::Vibrate(milliseconds);
    return true;
}

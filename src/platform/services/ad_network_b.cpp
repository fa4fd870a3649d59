/*
 * Gives error codes their text for log lines; a number outside the enum also reads as
 * "Unspecified".
 */
#include "platform/services/ad_network_b.h"

namespace engine {

std::string NetBErrorInfo::CodeText() const {
    switch (Code) {
        case NetBErrorCode::NoFill: return "NoFill";
        case NetBErrorCode::NetworkError: return "NetworkError";
        case NetBErrorCode::AdDisplayFailed: return "AdDisplayFailed";
        case NetBErrorCode::Unspecified: break;
    }
    return "Unspecified";
}

}  // namespace engine

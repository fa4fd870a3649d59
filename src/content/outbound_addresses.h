#pragma once
// The ten outbound addresses this build ships with.
#include "core/outbound_links.h"

namespace content {

OutboundLinks BuildOutboundAddresses();

}  // namespace content

#include "studio/item_info.h"

void ItemInfo::SetRank(std::int32_t myRank) { itemRank = myRank; }

#pragma once
// The CP1 to CP7 button operations, shared by every screen that carries the seven
// cross-promotion links: slot n opens cross-promotion address n of the shared table.
#include "core/outbound_links.h"

class CrossPromotionButtons {
public:
    void CP1() const { open(1); }
    void CP2() const { open(2); }
    void CP3() const { open(3); }
    void CP4() const { open(4); }
    void CP5() const { open(5); }
    void CP6() const { open(6); }
    void CP7() const { open(7); }

protected:
    ~CrossPromotionButtons() = default;

private:
    static void open(int slot) { OutboundLinks::Shared().OpenCrossPromotion(slot); }
};

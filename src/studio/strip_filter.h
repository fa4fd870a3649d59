#pragma once
// Which items a look's strips show: all of them, only those the player owns, or only the
// locked ones. The choice is kept for each look for the rest of the run. The items let
// through stand side by side from the start of the strip, in their own order; the worn
// item's highlight goes with its button, and a focus ring on an item that the filter hides
// moves to the first item shown.
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text.h"
#include "studio/item_info.h"

class StripFilter : public engine::Behaviour {
public:
    enum class Show { All = 0, Owned = 1, Locked = 2 };
    static constexpr int kChoices = 3;

    // The three choices' buttons, All first, each showing `tabShown` while chosen.
    std::vector<engine::Ref<engine::Image>> filterTab;
    engine::Sprite tabShown;
    engine::Sprite tabOther;
    // Said when the filter leaves a strip empty.
    engine::Ref<engine::Text> filterEmpty;
    // The look whose choice this is (its scene name).
    std::string look;
    // Called after a choice, so that the look shows its current strip through it.
    std::function<void()> changed;

    // A choice's button pressed.
    void ShowItems(int choice);
    Show shown() const;
    // Shows the strip's items as the choice lets them through. `items` are the strip's
    // buttons in position order, children of the view's content.
    void Apply(engine::ScrollView& view, const ItemButtons& items);
    static bool Lets(Show show, const ItemInfo& item);

    // Forgets the run's choices (a new run in a test).
    static void ResetRun();

protected:
    void Start() override;

private:
    void MarkChoice();
    // Each strip's own places, taken before the first change.
    std::map<const ItemButtons*, std::vector<glm::vec3>> places_;
};

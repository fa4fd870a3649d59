#pragma once
// The look-scene controller of one look. A look is a small class
//   LOOK_CATEGORIES(IndianLehngaSelectedItem, Dress, Hair, ...);
//   class IndianLehngaLook : public LookScene<IndianLehngaLook, IndianLehngaSelectedItem> {
//   public:
//       static constexpr const LookDefinition& kDefinition = look_definitions::kLehngaLook;
//   };
// that names its definition and its category enum; the enum's values are checked against the
// definition's rows when the look is compiled. Everything the controller does is in
// LookSceneCore (studio/look_scene_core.h).
#include "core/look_definition.h"
#include "studio/look_scene_core.h"

template <class Look, class Category>
class LookScene : public LookSceneCore {
public:
    using SelectedItem = Category;

    LookScene() : LookSceneCore(Look::kDefinition) {}

    SelectedItem selectedItem = SelectedItem{};

protected:
    int SelectedValue() const override { return static_cast<int>(selectedItem); }
    void Select(int category) override { selectedItem = static_cast<SelectedItem>(category); }
};

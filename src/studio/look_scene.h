#pragma once
// The look-scene controller of one look. A look is a class
//   class IndianLehngaLook : public LookScene<IndianLehngaLook> { ... };
// that declares its records (uIElements, oppElements), its current category (selectedItem),
// its per-category lists, pictures and rank fields, and a static Table() with one row per
// category binding them. This template only turns that table into the controller's bindings;
// everything the controller does is in LookSceneCore (studio/look_scene_core.h).
#include "studio/look_bindings.h"
#include "studio/look_scene_core.h"
#include "studio/look_table.h"

template <class Look>
class LookScene : public LookSceneCore {
protected:
    LookBindings Bind() override { return BindLook(self(), Look::Table()); }
    int SelectedValue() const override { return static_cast<int>(static_cast<const Look&>(*this).selectedItem); }
    void Select(int category) override { self().selectedItem = static_cast<typename Look::SelectedItem>(category); }

private:
    Look& self() { return static_cast<Look&>(*this); }
};

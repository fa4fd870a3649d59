// What a player sees of each look scene, checked on the objects that are drawn: no image
// shows without a picture, whatever the player puts on and through the whole battle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/build_list.h"
#include "content/look_scenes.h"
#include "game_content_fixture.h"
#include "look_cases.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/input.h"

namespace {

// The path of every image that would be drawn without a picture.
std::vector<std::string> BlankImagesShown() {
    std::vector<std::string> blank;
    engine::VisitDrawOrder([&](engine::Widget& w, const std::optional<engine::CanvasRect>&) {
        const auto* image = dynamic_cast<const engine::Image*>(&w);
        if (!image || image->sprite || image->color.a <= 0.0f || image->fillAmount() <= 0.0f) return;
        std::string path = w.gameObject().name;
        for (const engine::GameObject* p = w.gameObject().parent(); p; p = p->parent()) path = p->name + "/" + path;
        blank.push_back(path);
    });
    return blank;
}

using contenttest::Looks;

template <class Case>
class LookPlayerViewTest : public contenttest::GameContentTest {
protected:
    using Look = typename Case::Look;

    void StartLook() {
        Start(Case::Content().sceneName);
        look = Find(Case::Content().controllerName)->template GetComponent<Look>();
        ASSERT_NE(look, nullptr);
    }
    const std::vector<content::CategoryContent>& rows() const { return Case::Content().categories; }
    int categories() const { return static_cast<int>(rows().size()); }
    // Item `i` of category `c`, as placed under its strip.
    engine::GameObject& Item(int c, int i) {
        engine::GameObject* strip = Find(rows()[static_cast<std::size_t>(c)].scroller);
        EXPECT_NE(strip, nullptr) << rows()[static_cast<std::size_t>(c)].scroller;
        for (const auto& child : strip->children())
            if (child->name == "Item" + std::to_string(i)) return *child;
        ADD_FAILURE() << "no Item" << i << " under " << strip->name;
        return *strip;
    }
    // The versus search, then the start button, then the studio.
    void EnterStudio() {
        Run(4.5);
        ASSERT_TRUE(look->oppElements.LetsStartBtn->activeInHierarchy());
        look->oppElements.LetsStartBtn->template GetComponent<engine::Button>()->Click();
        Run(2.2);
    }
    void ExpectNoBlankImage(const std::string& when) {
        const std::vector<std::string> blank = BlankImagesShown();
        EXPECT_TRUE(blank.empty()) << when << ": " << blank.size() << " shown without a picture, the first "
                                   << (blank.empty() ? "" : blank.front());
    }

    Look* look = nullptr;
};
TYPED_TEST_SUITE(LookPlayerViewTest, Looks);

TYPED_TEST(LookPlayerViewTest, NoImageWithoutAPictureIsDrawn) {
    this->StartLook();
    this->ExpectNoBlankImage("at the start");
    this->EnterStudio();
    this->ExpectNoBlankImage("in the studio");
    // Every category opened and its second item (a free one) put on, one after the other.
    for (int c = 0; c < this->categories(); ++c) {
        this->look->SelectedCatagory(c);
        this->Item(c, 1).template GetComponent<engine::Button>()->Click();
        this->Run(0.6);
        this->ExpectNoBlankImage(std::string("after putting on a ") + this->rows()[static_cast<std::size_t>(c)].stem);
    }
    ASSERT_TRUE(this->look->uIElements.sheIsReady->activeInHierarchy());
    this->look->Submit();
    for (double t = 0.0; t < 21.0; t += 1.5) {
        this->Run(1.5);
        this->ExpectNoBlankImage("in the battle, " + std::to_string(t + 1.5) + " s after the submit");
    }
    EXPECT_TRUE(this->look->uIElements.LevelComplete->activeInHierarchy());
}

class ScenePlayerViewTest : public contenttest::GameContentTest {};

TEST_F(ScenePlayerViewTest, NoSceneOfTheBuildDrawsAnImageWithoutAPicture) {
    auto& eng = engine::Engine::Get();
    eng.SetBuildList(content::BuildList());
    for (const auto& entry : content::BuildList()) {
        ASSERT_TRUE(eng.LoadSceneNow(entry.name)) << entry.name;
        for (int step = 0; step < 4; ++step) {
            const std::vector<std::string> blank = BlankImagesShown();
            EXPECT_TRUE(blank.empty()) << entry.name << ": " << blank.size() << " shown without a picture, the first "
                                       << (blank.empty() ? "" : blank.front());
            Run(1.0);
        }
    }
}

}  // namespace

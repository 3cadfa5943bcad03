// The options panel as a player sees it, in the menu and in the café: the chosen language
// reads as chosen (red ring, filled face with a tick), the other as a choice to make (its own
// cream face, untinted, with dark words), and every button and heading sits inside the card's
// frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/menu/menu_test_support.h"

namespace {

struct Panel {
    const char* scene;
    const char* openButton;
};

// A part of an object by the names of its children ("face", "chosen/tick").
const engine::GameObject* part(headless::Host& host, const std::string& button,
                               const std::string& path) {
    const engine::GameObject* o = host.object(button);
    size_t from = 0;
    while (o && from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        const engine::GameObject* next = nullptr;
        for (const engine::GameObject* c : o->children())
            if (c->name() == name) next = c;
        o = next;
        from = slash + 1;
    }
    return o;
}

class OptionsLook : public testing::TestWithParam<Panel> {
  protected:
    void open(headless::Host& host) {
        ASSERT_TRUE(host.start(GetParam().scene));
        host.seconds(1);
        ASSERT_EQ(host.tap(GetParam().openButton), "");
        host.seconds(0.5);
    }

    // The colour the face of a language button is drawn with (tint included).
    static std::optional<engine::Color> drawnFace(headless::Host& host, const std::string& button) {
        const engine::GameObject* face = part(host, button, "face");
        for (const engine::DrawItem& d :
             engine::layoutScene(host.scene(), host.game().viewport()).items)
            if (d.object == face) return d.color;
        return std::nullopt;
    }

    static void expectChosen(headless::Host& host, const std::string& chosen,
                             const std::string& other) {
        EXPECT_TRUE(menutest::sameColor(menutest::normalColor(host, chosen), menutest::kRed));
        EXPECT_TRUE(menutest::sameColor(menutest::normalColor(host, other), menutest::kGray));
        ASSERT_TRUE(part(host, chosen, "chosen") && part(host, other, "chosen"));
        EXPECT_TRUE(part(host, chosen, "chosen")->activeInHierarchy()) << chosen;
        EXPECT_FALSE(part(host, other, "chosen")->activeInHierarchy()) << other;
        // The other language is a plain choice: its face is not greyed by the tint.
        const auto face = drawnFace(host, other);
        ASSERT_TRUE(face) << other << " has no face on screen";
        EXPECT_TRUE(menutest::sameColor(*face, engine::Color{1, 1, 1, 1})) << other;
    }
};

TEST_P(OptionsLook, ChosenLanguageReadsAsChosenAndTheOtherAsAChoice) {
    headless::Host host(menutest::options());
    open(host);
    expectChosen(host, "btn_eng", "btn_idn");
    ASSERT_EQ(host.tap("btn_idn"), "");
    host.frames(1);
    expectChosen(host, "btn_idn", "btn_eng");
}

TEST_P(OptionsLook, ButtonsAndHeadingsStayInsideTheCardsFrame) {
    constexpr float kFrame = 36;  // the card's wooden frame, in canvas units
    headless::Host host(menutest::options());
    open(host);
    const engine::Viewport vp = host.game().viewport();
    const auto card = engine::canvasRect(*part(host, "Options", "card"), vp);
    ASSERT_TRUE(card);
    const engine::Rect inner{card->x + kFrame, card->y + kFrame, card->w - 2 * kFrame,
                             card->h - 2 * kFrame};
    const std::vector<const engine::GameObject*> buttons = {host.object("btn_eng"),
                                                            host.object("btn_idn"),
                                                            part(host, "btn_eng", "chosen/tick"),
                                                            part(host, "btn_idn", "chosen/tick"),
                                                            host.object("btn_sound_minus"),
                                                            host.object("btn_sound_plus"),
                                                            host.object("btn_bgm_minus"),
                                                            host.object("btn_bgm_plus"),
                                                            host.object("lang_header"),
                                                            host.object("sound_header"),
                                                            host.object("music_header")};
    for (const engine::GameObject* button : buttons) {
        ASSERT_TRUE(button);
        const std::string name = button->path();
        const auto r = engine::canvasRect(*button, vp);
        ASSERT_TRUE(r) << name;
        EXPECT_TRUE(r->x >= inner.x && r->x + r->w <= inner.x + inner.w && r->y >= inner.y &&
                    r->y + r->h <= inner.y + inner.h)
            << name << " reaches into the frame: x " << r->x << " to " << r->x + r->w << ", inside "
            << inner.x << " to " << inner.x + inner.w;
    }
}

INSTANTIATE_TEST_SUITE_P(MenuAndCafe, OptionsLook,
                         testing::Values(Panel{"Menu", "btn_options"},
                                         Panel{"Level1", "btn_options1"}));

}  // namespace

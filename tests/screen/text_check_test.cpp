// The text check on a small scene with one text per fault: it passes the readable text and
// names the small, the faint, the one that does not fit, the one whose thin outline is all
// that sets it apart, the one over its card's frame and the one running into the plate beside it,
// and leaves out the one covered by a plate in front.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/window.h"
#include "headless/host.h"

namespace {

struct Case {
    std::string name;
    std::string fault;  // a fault the check must name; "" for none
    std::string skipped = "";
};

class TextCheckScene : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        headless::HostOptions o;
        o.resourceDir = MARUBEL_TEST_SCREENS;
        host_ = std::make_unique<headless::Host>(o);
        std::string error;
        window_ = backend::Window::open(270, 480, headless::defaultResourceDir(), host_->log(),
                                        false, &error);
        ASSERT_TRUE(window_) << error;
        ASSERT_TRUE(host_->start("TextCheck"));
        host_->frames(1);
    }
    std::unique_ptr<headless::Host> host_;
    std::unique_ptr<backend::Window> window_;
};

std::string joined(const std::vector<std::string>& faults) {
    std::string s;
    for (const auto& f : faults)
        s += f + "; ";
    return s;
}

TEST_F(TextCheckScene, PassesTheReadableTextAndNamesEachFault) {
    const std::vector<Case> cases = {
        {"good", ""},
        {"small", "line height 38.0 below 46"},
        {"faint", "contrast"},
        {"tight", "shrunk from 46"},
        {"tight", "does not fit its box"},
        {"thin_outline", "contrast"},
        {"thick_outline", ""},
        {"covered", "", "covered by what is drawn in front"},
        {"on_card", ""},
        {"off_card", "of card (margin 8)"},
        {"by_price", "price"},
    };
    const auto readings = window_->checkTexts(host_->game(), nullptr);
    for (const Case& c : cases) {
        auto it =
            std::find_if(readings.begin(), readings.end(), [&](const backend::TextReading& r) {
                return r.path == "ui/" + c.name || r.path == "ui/card/" + c.name;
            });
        ASSERT_NE(it, readings.end()) << c.name;
        EXPECT_EQ(it->skipped, c.skipped) << c.name;
        if (c.fault.empty()) {
            EXPECT_TRUE(it->faults.empty()) << c.name << ": " << joined(it->faults);
        } else {
            EXPECT_NE(joined(it->faults).find(c.fault), std::string::npos)
                << c.name << " should report \"" << c.fault
                << "\", reported: " << joined(it->faults);
        }
    }
    auto good = std::find_if(readings.begin(), readings.end(),
                             [](const backend::TextReading& r) { return r.path == "ui/good"; });
    EXPECT_NEAR(good->lineHeight, 57.5, 1);  // the font's line distance at 46 px
    EXPECT_GT(good->contrast, 10);
}

TEST_F(TextCheckScene, MeasuresOnlyTheTextsUnderTheObjectAsked) {
    const auto readings = window_->checkTexts(host_->game(), host_->object("faint"));
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].path, "ui/faint");
}

}  // namespace

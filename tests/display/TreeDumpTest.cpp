/*
 * Compares the text written by writeTreeDump with exact expected lines. Each object gives one
 * line, indented by two spaces per level, with its class name, its bounds in stage coordinates and
 * its flags; text fields and images add their text or texture origin. Any change to the format or
 * to rounding shows up here.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TestTextures.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TreeDump.hpp"

using namespace display;

namespace {

// The override is what puts "PanelVC" into the dump in place of the base class name.
class PanelVC : public Sprite {
public:
    std::string_view className() const override { return "PanelVC"; }
};

}  // namespace

TEST(TreeDump, OneLinePerObjectIndentedInDrawOrderWithScreenBounds) {
    auto stage = std::make_shared<Stage>(1136, 768);
    auto panel = std::make_shared<PanelVC>();
    panel->setName("panel");
    panel->setScale(0.5);
    // Positions are rounded to two decimals and trailing zeros dropped: 100.126 prints as 100.13,
    // and the icon's width of 16.5 stays as it is.
    panel->setX(100.126);
    auto shade = std::make_shared<Quad>(1136, 768, 0);
    shade->setAlpha(0.6);
    auto score = std::make_shared<TextField>(100, 60, "say \"hi\"");
    score->setTouchable(false);
    score->setX(10);
    auto icon = std::make_shared<Image>(pictureTexture(33, 20, "gmbgf10/playcore.atfsoli#bee"));
    icon->setVisible(false);
    // Hidden objects are still listed and still widen their parents' bounds: -7.333 * 0.5 puts the
    // top at -3.67, so the panel is 384 + 3.67 = 387.67 high.
    icon->setY(-7.333);
    panel->addChild(shade);
    panel->addChild(score);
    panel->addChild(icon);
    stage->addChild(panel);

    std::ostringstream out;
    writeTreeDump(*stage, out);
    EXPECT_EQ(out.str(),
              "Stage name=\"\" x=100.13 y=-3.67 w=568 h=387.67 visible=1 touchable=1\n"
              "  PanelVC name=\"panel\" x=100.13 y=-3.67 w=568 h=387.67 visible=1 touchable=1\n"
              "    Quad name=\"\" x=100.13 y=0 w=568 h=384 visible=1 touchable=1\n"
              "    TextField name=\"\" x=105.13 y=0 w=50 h=30 visible=1 touchable=0 text=\"say \\\"hi\\\"\"\n"
              "    Image name=\"\" x=100.13 y=-3.67 w=16.5 h=10 visible=0 touchable=1 "
              "texture=\"gmbgf10/playcore.atfsoli#bee\"\n");
}

TEST(TreeDump, ButtonsAreFoundByNameWithTheirCentre) {
    auto stage = std::make_shared<Stage>(400, 300);
    auto button = std::make_shared<Button>(pictureTexture(80, 40, "ui#repeatBtn"));
    button->setName("repeat");
    button->setX(200);
    button->setY(100);
    stage->addChild(button);
    std::ostringstream out;
    writeTreeDump(*stage, out);
    EXPECT_NE(out.str().find("  Button name=\"repeat\" x=200 y=100 w=80 h=40 visible=1 touchable=1\n"),
              std::string::npos)
        << out.str();
    // Six spaces mean level three, so the picture is not a direct child of the button but sits in
    // a container between them.
    EXPECT_NE(out.str().find("      Image name=\"\" x=200 y=100 w=80 h=40 visible=1 touchable=1 texture=\"ui#repeatBtn\"\n"),
              std::string::npos)
        << out.str();
}

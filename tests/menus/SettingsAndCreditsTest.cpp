/*
 * Drives the main menu's settings bar and the credits popup with taps, keys and stepped frames,
 * and checks what they show, play and log. Each test builds a MenuRig and then a Menu on it; the
 * Menu holds the rig by reference and is destroyed first, so its screen is taken down while the
 * rig still stands. Slides move only as the rig steps frames, so a test steps past a slide before
 * it checks where the bar came to rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/SoundList.hpp"
#include "game/screen/mainmenu/MainMenuScreen.hpp"
#include "platform/host/KeyboardEvent.hpp"
#include "tests/menus/MenuRig.hpp"

namespace {

using menustest::MenuRig;

struct Menu {
    explicit Menu(MenuRig& rig) : rig(rig), screen(std::make_shared<MainMenuScreen>()) {
        rig.show(MainMenuScreen::NAME, screen);
        // Not an ASSERT, which cannot be used in a constructor: a miss is recorded and the test
        // runs on.
        EXPECT_TRUE(rig.framesUntil("hdldrd"));
        rig.frame();
    }
    // Clears the screen away at scope end, so one rig can show a second Menu after the first.
    ~Menu() {
        screen->removeFromParent();
        screen->dispose();
    }
    // The name must exist on the screen, since the result of the search is dereferenced at once.
    display::DisplayObject& child(const std::string& name) { return *MenuRig::find(*screen, name); }
    SettingsBarVC& bar() { return *screen->settingsBar; }
    double contentX() { return bar().mainContent->x(); }
    // Call it on a closed bar only: the same button closes an open one. The wait lets the switches
    // come to rest before a test taps them.
    void openBar() {
        rig.tap(child("settings"));
        rig.seconds(SettingsBarVC::kSlideTime);
    }
    // The bar opened, then its info button tapped.
    std::shared_ptr<CreditPopup> openCredits() {
        openBar();
        rig.tap(child("info"));
        return popup();
    }
    // An open popup is the screen's last child. With anything else last, the cast gives null, so
    // tests check the result before use. The shared pointer keeps a closed popup alive for checks
    // on its parent and disposal.
    std::shared_ptr<CreditPopup> popup() {
        return std::dynamic_pointer_cast<CreditPopup>(screen->getChildAt(screen->numChildren() - 1));
    }
    MenuRig& rig;
    std::shared_ptr<MainMenuScreen> screen;
};

TEST(SettingsBar, StartsClosedInsideAClipFixedWhenBuilt) {
    MenuRig rig;
    Menu menu(rig);
    const display::Rectangle panel{38, 0, 400, 94};
    ASSERT_TRUE(menu.bar().clipRect().has_value());
    EXPECT_EQ(*menu.bar().clipRect(), panel);
    EXPECT_FALSE(menu.bar().opened);
    EXPECT_EQ(menu.contentX(), -400);

    // A closed bar takes no tap where its switches would be.
    const display::Rectangle box = menu.bar().getBounds(nullptr);
    rig.tapAt(box.x + 150, box.y + 40);
    EXPECT_FALSE(rig.sounds().musicMute());

    menu.openBar();
    EXPECT_TRUE(menu.bar().opened);
    EXPECT_EQ(menu.contentX(), 0);
    // The content spans 0 to 400 and the clip 38 to 438, so 38 to 400 is left: 362 wide, starting
    // at 113 + 38 = 151 on the screen.
    EXPECT_EQ(menu.bar().getBounds(menu.screen), (display::Rectangle{113 + 38, 549, 400 - 38, 94}));
    EXPECT_EQ(*menu.bar().clipRect(), panel);
    rig.tap(menu.child("settings"));
    EXPECT_FALSE(menu.bar().opened);
    rig.seconds(SettingsBarVC::kSlideTime);
    EXPECT_EQ(menu.contentX(), -400);
}

// A second tap within the slide sends the bar back from where it stands, without a jump.
TEST(SettingsBar, ASecondTapDuringTheSlideTurnsItBackSmoothly) {
    MenuRig rig;
    Menu menu(rig);
    rig.tap(menu.child("settings"));
    rig.frames(6);
    const double midway = menu.contentX();
    EXPECT_GT(midway, -400);
    EXPECT_LT(midway, 0);
    rig.tap(menu.child("settings"));
    // The flag turns with the tap itself, while the content has yet to move; the next frame starts
    // the way back.
    EXPECT_FALSE(menu.bar().opened);
    EXPECT_EQ(menu.contentX(), midway);
    rig.frame();
    EXPECT_LT(menu.contentX(), midway);
    // One frame must move the bar less than 40 units, a tenth of the panel's width.
    EXPECT_GT(menu.contentX(), midway - 40);
    rig.seconds(SettingsBarVC::kSlideTime);
    EXPECT_EQ(menu.contentX(), -400);
    EXPECT_FALSE(rig.stage->juggler().containsTweens(menu.bar().mainContent.get()));
}

TEST(SettingsBar, TheMusicSwitchMutesTheMusicPlaying) {
    MenuRig rig;
    Menu menu(rig);
    menu.openBar();
    CheckButtonVC& music = *menu.bar().musicCheckBtn;
    // Without music at full volume the checks below would prove nothing.
    ASSERT_EQ(rig.playVolume(SoundList::MUSIC_MAIN), 1);

    rig.tap(music);
    EXPECT_TRUE(rig.sounds().musicMute());
    EXPECT_TRUE(music.check());
    EXPECT_EQ(music.upState(), music.checkTexture);
    // 0 and not -1: playVolume gives -1 for music that is no longer listed or has no channel, so
    // the muted music must still be playing.
    EXPECT_EQ(rig.playVolume(SoundList::MUSIC_MAIN), 0);

    rig.tap(music);
    EXPECT_FALSE(rig.sounds().musicMute());
    EXPECT_FALSE(music.check());
    EXPECT_EQ(music.upState(), music.nonCheckTexture);
    EXPECT_EQ(rig.playVolume(SoundList::MUSIC_MAIN), 1);
}

// Muting all sound silences the very tap that did it.
TEST(SettingsBar, TheSoundSwitchSilencesEverythingItsOwnTapIncluded) {
    MenuRig rig;
    Menu menu(rig);
    menu.openBar();
    // Counted after the bar is open, so the tap that opened it is left out.
    const int taps = rig.plays(SoundList::TAB_01);
    rig.tap(*menu.bar().fxCheckBtn);
    EXPECT_TRUE(rig.sounds().soundMute());
    EXPECT_TRUE(menu.bar().fxCheckBtn->check());
    EXPECT_EQ(rig.outputVolume(), 0);
    EXPECT_EQ(rig.plays(SoundList::TAB_01), taps + 1);  // played, silent
    rig.tap(*menu.bar().fxCheckBtn);
    EXPECT_EQ(rig.outputVolume(), 1);
}

// The mutes live for the run: a main menu built later shows the choices made before.
TEST(SettingsBar, ALaterMenuShowsTheMutesChosenBefore) {
    MenuRig rig;
    {
        // The inner scope disposes the first menu before the second is built; only the rig carries
        // over.
        Menu first(rig);
        first.openBar();
        rig.tap(*first.bar().musicCheckBtn);
    }
    Menu second(rig);
    EXPECT_TRUE(second.bar().musicCheckBtn->check());
    EXPECT_FALSE(second.bar().fxCheckBtn->check());
    EXPECT_EQ(second.bar().musicCheckBtn->upState(), second.bar().musicCheckBtn->checkTexture);
}

TEST(Credits, OpenOverTheMenuAndHideTheBanner) {
    MenuRig rig;
    Menu menu(rig);
    menu.openBar();
    // Counted between the two taps, which is why openCredits is not used here.
    const int taps = rig.plays(SoundList::TAB_01);
    rig.tap(menu.child("info"));
    EXPECT_EQ(rig.plays(SoundList::TAB_01), taps + 1);
    auto popup = menu.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(rig.journal.back(), "ads:hide");
    EXPECT_EQ(popup->holder->getChildAt(0), popup->backGround);
    EXPECT_EQ(popup->holder->getChildAt(3), popup->backButton);
}

// The popup is fitted once, as a screen is: on a 16:9 screen its backdrop covers the
// screen and its back button stands inside the top right corner.
TEST(Credits, LayOutOnTheScreenOnce) {
    struct Size {
        int w, h;
    } sizes[] = {{1136, 768}, {1280, 720}, {800, 480}, {2048, 1536}};
    // A new rig for each size, since the popup is fitted only when it opens.
    for (const Size& size : sizes) {
        MenuRig rig(size.w, size.h);
        Menu menu(rig);
        auto popup = menu.openCredits();
        ASSERT_NE(popup, nullptr);
        const display::Rectangle area = popup->holder->displayArea;
        EXPECT_EQ(area, menu.screen->displayArea) << size.w << "x" << size.h;
        const display::Rectangle back = popup->backGround->getBounds(nullptr);
        const display::Rectangle fitted = menu.screen->getChildAt(0)->getBounds(nullptr);
        EXPECT_NEAR(back.x, fitted.x, 1e-6);
        EXPECT_NEAR(back.width, fitted.width, 1e-6);
        const display::Rectangle button = popup->backButton->getBounds(nullptr);
        const double s = menu.screen->scaleFactor;
        // The margin is 20 layout units, so it grows with the scale: 40 pixels at a scale of 2.
        // One pixel of slack is allowed.
        EXPECT_NEAR(button.right(), size.w - 20 * s, 1.0) << size.w << "x" << size.h;
        EXPECT_GE(button.y, 0);
        EXPECT_NEAR(popup->backButton->x(), area.right() - (popup->backButton->width() + 20), 1e-9);
        EXPECT_NEAR(popup->backButton->y(), area.y + 20, 1e-9);
        EXPECT_NEAR(popup->yellowShadow->x(), area.x + area.width / 2, 1e-9);
        EXPECT_EQ(popup->yellowShadow->y(), area.y);
        EXPECT_NEAR(popup->yellowShadow->height(), size.h, 1e-6);
        const display::Rectangle text = popup->text->getBounds(popup->holder);
        EXPECT_LE(text.height, area.height + 1e-6);
        EXPECT_LE(text.width, area.width + 1e-6);
        // With the two limits above, this means the text is as large as fits: in an area of 1136 x
        // 639, a text of 1000 x 639 passes and one of 1000 x 600 fails.
        EXPECT_TRUE(text.height > area.height - 1e-6 || text.width > area.width - 1e-6);
        EXPECT_NEAR(popup->text->x(), popup->yellowShadow->x() - popup->yellowShadow->width() / 4, 1e-9);
    }
}

TEST(Credits, TheBackButtonClosesThemWithItsTapAndShowsTheBanner) {
    MenuRig rig;
    Menu menu(rig);
    auto popup = menu.openCredits();
    const int taps = rig.plays(SoundList::TAB_01);
    rig.tap(*popup->backButton);
    EXPECT_EQ(rig.plays(SoundList::TAB_01), taps + 1);
    EXPECT_EQ(rig.journal.back(), "ads:banner 9");
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_TRUE(popup->isDisposed());
    EXPECT_TRUE(popup->backButton->isDisposed());
    // The closed popup must no longer take BACK, so the key reaches the host and quits.
    rig.host.keyDown(host::backKeyCode);
    EXPECT_TRUE(rig.host.quitRequested());
}

// BACK is the popup's while it is open: the host keeps the game and later listeners do
// not hear it; listeners that came before still do. Once closed, BACK is the host's again.
TEST(Credits, BackClosesThemAndIsTakenOnlyWhileOpen) {
    MenuRig rig;
    Menu menu(rig);
    int earlier = 0, later = 0;
    // Order matters: this listener is added before the popup opens and the other one after, so
    // they stand on either side of the popup's own.
    rig.host.addKeyDownListener([&](host::KeyboardEvent&) { ++earlier; });
    auto popup = menu.openCredits();
    rig.host.addKeyDownListener([&](host::KeyboardEvent&) { ++later; });

    const std::size_t journalBefore = rig.journal.size();
    rig.host.keyDown(host::backKeyCode);
    EXPECT_FALSE(rig.host.quitRequested());
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(popup->parent(), nullptr);
    // Exactly one new entry: closing asks for the banner once and logs nothing else.
    ASSERT_EQ(rig.journal.size(), journalBefore + 1);
    EXPECT_EQ(rig.journal.back(), "ads:banner 9");

    rig.host.keyDown(host::backKeyCode);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(rig.host.quitRequested());
}

// Another key passes the popup by.
TEST(Credits, OtherKeysLeaveThemOpen) {
    MenuRig rig;
    Menu menu(rig);
    auto popup = menu.openCredits();
    // Any code other than host::backKeyCode serves here.
    rig.host.keyDown(27);
    EXPECT_NE(popup->parent(), nullptr);
}

}  // namespace

/*
 * Queues synthetic SDL events and compares what the window passes on with the exact calls
 * expected. The helpers fill an event and push it, but nothing is handled until poll() hands the
 * queue to pollEvents. Touches and BACK then come through the Input callbacks, focus changes
 * through the app's listeners, and each is recorded in order. A test may queue a whole sequence
 * before one poll, so the order of pushing is the order under test.
 */
#include "platform/host/Window.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using display::TouchPhase;

// SDL's events as the game hears them: focus and minimising, Escape and the phone's back
// key, the mouse and fingers as touches in drawable pixels.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL counts subsystem starts, so this pairs with the quit in TearDown. GoogleTest runs
        // TearDown even when this assertion fails, and resetting the empty window pointer is then
        // harmless.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = std::make_unique<host::Window>(800, 600, "A title", log);
        // Creating a window can make SDL queue events of its own, such as shown or focus gained.
        // They are pumped in and discarded before the listeners are attached, so a test hears only
        // what it pushed.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        app.addEventListener(host::AppEvent::deactivate, [this] { heard.push_back("deactivate"); });
        app.addEventListener(host::AppEvent::activate, [this] { heard.push_back("activate"); });
    }
    void TearDown() override {
        // The window goes while the video subsystem is still up; left to the fixture's destructor,
        // it would outlive it.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on failure, so
    // a filtered event fails here too.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    void windowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->sdl());
        e.window.event = id;
        push(e);
    }
    // SDLK_ESCAPE is pushed with an unknown scancode by default, so the keycode alone has to
    // identify it.
    void key(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, int repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scancode;
        e.key.repeat = Uint8(repeat);
        push(e);
    }
    // Motion and button events are different members of the SDL union, hence the two branches. The
    // motion's mask of held buttons is not filled in, so a drag has to be known from the press
    // queued before it.
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        push(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's whole
    // coordinates.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }

    void poll() { window->pollEvents(app, input); }

    std::ostringstream log;
    host::FrameClock clock{60};
    // Built from clock and log, so both must stay declared above it.
    host::Host app{clock, {.storageDirectory = "/tmp", .headless = true}, log};
    std::unique_ptr<host::Window> window;
    std::vector<std::string> heard;
    int backs = 0;
    struct Heard {
        int id;
        TouchPhase phase;
        double x, y;
        // Lets whole vectors be compared, with coordinates matched exactly. The finger fractions
        // expected in the results, such as 0.25 and 0.75, are exact in binary, so scaling leaves
        // no rounding error.
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> touches;
    host::Window::Input input{
        .touch = [this](int id, TouchPhase phase, double x, double y) { touches.push_back({id, phase, x, y}); },
        .back = [this] { ++backs; },
        .deviceReset = [] {},
    };
};

// The title is the program's own, given by its main().
TEST_F(WindowTest, TakesTheTitleItIsGiven) { EXPECT_STREQ(SDL_GetWindowTitle(window->sdl()), "A title"); }

// Losing focus and being minimised are two causes of one deactivation. No restore event is pushed,
// so regained focus alone must activate again.
TEST_F(WindowTest, FocusAndMinimisingDeactivateOnce) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    poll();
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    poll();
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(WindowTest, EscapeAndBackKeysAreBackOthersAreNot) {
    key(SDLK_ESCAPE);
    key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
    key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1);  // a held key repeating is not another BACK
    key(SDLK_SPACE);
    poll();
    EXPECT_EQ(backs, 2);
}

TEST_F(WindowTest, MouseAndFingersBecomeTouches) {
    int width = 0, height = 0;
    window->drawableSize(width, height);
    // The expected finger positions are worked out for an 800 by 600 drawable, so a display that
    // scales it stops the test here.
    ASSERT_EQ(width, 800);
    mouse(SDL_MOUSEMOTION, 5, 5);  // no button held: nothing
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouse(SDL_MOUSEMOTION, 30, 40);
    mouse(SDL_MOUSEBUTTONUP, 50, 60);
    mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID);  // the finger's mouse copy
    // The mouse has touch id 0 and fingers get ids from 1 in order of landing, so 77 becomes 1 and
    // 88 becomes 2. Finger 77 lands at 0.5 * 800 = 400 and 0.25 * 600 = 150, then moves to 600,
    // 300. Finger 88 is never lifted, so no end is expected for it.
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 88, 0.25f, 0.5f);
    finger(SDL_FINGERMOTION, 77, 0.75f, 0.5f);
    finger(SDL_FINGERUP, 77, 0.75f, 0.5f);
    finger(SDL_FINGERUP, 99, 0.1f, 0.1f);  // never went down
    poll();
    const std::vector<Heard> expected = {
        {0, TouchPhase::Began, 10, 20},  {0, TouchPhase::Moved, 30, 40}, {0, TouchPhase::Ended, 50, 60},
        {1, TouchPhase::Began, 400, 150}, {2, TouchPhase::Began, 200, 300}, {1, TouchPhase::Moved, 600, 300},
        {1, TouchPhase::Ended, 600, 300},
    };
    EXPECT_EQ(touches, expected);
}

// A press whose release the window never hears (focus taken while the button is held, or
// the release lost) still ends, where it was last seen, before anything else begins.
TEST_F(WindowTest, APressWhoseReleaseIsLostStillEnds) {
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    mouse(SDL_MOUSEMOTION, 30, 40);
    // Ends the press at 30, 40, the last motion's position.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    mouse(SDL_MOUSEBUTTONUP, 300, 300);  // comes after the press has ended: nothing
    mouse(SDL_MOUSEBUTTONDOWN, 50, 60);
    // Two calls come from this one event: an end at 50, 60 for the old press, then a beginning at
    // 70, 80.
    mouse(SDL_MOUSEBUTTONDOWN, 70, 80);  // the release in between was lost
    mouse(SDL_MOUSEBUTTONUP, 90, 100);
    poll();
    const std::vector<Heard> expected = {
        {0, TouchPhase::Began, 10, 20}, {0, TouchPhase::Moved, 30, 40}, {0, TouchPhase::Ended, 30, 40},
        {0, TouchPhase::Began, 50, 60}, {0, TouchPhase::Ended, 50, 60}, {0, TouchPhase::Began, 70, 80},
        {0, TouchPhase::Ended, 90, 100},
    };
    EXPECT_EQ(touches, expected);
    EXPECT_EQ(heard, std::vector<std::string>{"deactivate"});
}

TEST_F(WindowTest, CloseRequestsQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    poll();
    EXPECT_TRUE(app.quitRequested());
}

}  // namespace

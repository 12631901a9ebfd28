/*
 * Runs a real EventLoop on SDL's dummy drivers and checks the order in which device events and
 * clicks are heard. Steps given to run() feed the loop from a timer on the stage, one at a time,
 * each once the step before has had an audible result. Events reach the loop through SDL's own
 * queue, and the signal through the operating system.
 */
#include "host/event_loop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

#include "host/quit_signals.h"

namespace tarsel {
namespace {

using testing::ElementsAre;

/// A button in the stage's lower right quarter.
struct ButtonArt : ArtLibrary {
    // Whatever symbol is asked for, it is this button.
    const Symbol& symbol(std::string_view) override { return button; }

    Symbol button{
        .children = {{.symbol = std::make_shared<Symbol>(Symbol{.shape = Shape{{480, 270, 480, 270}}})}}};
};

class EventLoopTest : public testing::Test {
protected:
    // Runs once, before the first fixture is built and so before any Desktop exists.
    static void SetUpTestSuite() { holdQuitSignals(); }

    static Desktop unseenDesktop(std::ostream& errors) {
        // Override priority beats an environment variable for the same hint, which could otherwise
        // bring up a real window or sound device. The hints must be set before the Desktop below
        // is built.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        return {.window{Assets::find(), false},
                .sounds{Assets::find().sounds(), errors},
                .browser = BrowserLauncher(errors, "true"),
                .trace = StreamTrace(nullptr)};
    }

    /// Runs the loop, with a step on each of its turns.
    void run(std::vector<Action> steps) {
        // Gathers what is still pending and then drops it, so that no event from an earlier test
        // is heard in this one.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The timer refers to this and to steps, which live only as long as this call; run the
        // loop once in each fixture.
        std::size_t next = 0;
        const QuitSignals signals;
        EventLoop loop(desktop, stage, [&](DeviceEvent event) {
            // Indexed by the number of the event, so the names must stay in the order of
            // DeviceEvent.
            constexpr const char* names[] = {"launch", "activate", "deactivate", "key", "network"};
            heard.emplace_back(names[static_cast<int>(event)]);
        });
        // Each step waits until the one before has been heard of, however slow the machine is.
        stage.root().every(1ms, [&] {
            // A step that causes nothing to be heard would hold up all those after it, and the
            // loop would not end. So each step but the last must lead to at least one entry.
            if (next == steps.size() || heard.size() == heardAtLastStep_) return;
            heardAtLastStep_ = heard.size();
            steps[next++]();
        });
        loop.run();
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void windowEvent(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    static void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        push({.button = {
                  .type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = x, .y = y}});
        push(
            {.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .state = SDL_RELEASED, .x = x, .y = y}});
    }

    std::ostringstream errors;
    // After errors, to which it refers: members are built in this order and destroyed in the
    // reverse.
    Desktop desktop = unseenDesktop(errors);
    ButtonArt art;
    Stage stage{art, [] { return 0.0; }};
    std::vector<std::string> heard;

private:
    std::size_t heardAtLastStep_ = 0;
};

TEST_F(EventLoopTest, FocusLinksAndTapsActivateAndDeactivateOnceEach) {
    stage.root().add("button").arm([this] {
        heard.emplace_back("click");
        desktop.browser.open("https://example.org");
    });
    run({[] {
             windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
             windowEvent(SDL_WINDOWEVENT_MINIMIZED);
         },
         [] { windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); },
         [] {
             click(650, 370, SDL_BUTTON_RIGHT);
             click(630, 350);  // On the button only if the window's pixels were taken for the stage's.
             click(650, 370);
         },
         [] { click(10, 10); }, [] { push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}); },
         [] { push({.type = SDL_QUIT}); }});
    // Two losses of focus give one deactivate, and three presses give one click. Opening the link
    // deactivates, and the tap at (10, 10), beside the button, activates again.
    EXPECT_THAT(heard, ElementsAre("launch", "activate", "deactivate", "activate", "click", "deactivate",
                                   "activate", "key", "deactivate"));
}

TEST_F(EventLoopTest, ASignalDeactivatesBeforeTheEnd) {
    // A real signal to this process, whose default action would end the whole test run.
    run({[] { kill(getpid(), SIGINT); }});
    EXPECT_THAT(heard, ElementsAre("launch", "activate", "deactivate"));
}

TEST_F(EventLoopTest, AnErrorDeactivatesBeforeTheEnd) {
    EXPECT_THROW(run({[] { throw ArtError("damaged"); }}), ArtError);
    EXPECT_THAT(heard, ElementsAre("launch", "activate", "deactivate"));
}

}  // namespace
}  // namespace tarsel

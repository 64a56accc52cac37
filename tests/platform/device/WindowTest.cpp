/*
 * Opens a real window on a virtual display and drives it with desktop commands, checking its
 * picture and its input end to end. The last test does without a window: it hands made-up SDL
 * events to WindowEvents and reads the touches, the pause and the quit request that come of them.
 * Input is read after stepping, so that the events have reached the engine.
 */
#include "platform/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL_events.h>

#include "platform/device/WindowEvents.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Graphics.h"
#include "support/device/Photographer.h"
#include "support/device/VirtualDisplay.h"

namespace Device {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::Field;

using Windows = EngineTest;

TEST_F(Windows, ARealWindowShowsThePictureAndHearsTheUser) {
    const VirtualDisplay display;
    Window window("under test", 320, 200);
    // The condition is tested before polling, and the comma gives false after it, so window events
    // are fetched only while the wait goes on.
    const auto await = [&](const std::function<bool()>& condition) {
        return StepUntil([&] { return condition() || (window.PollEvents(), false); });
    };
    const auto touchIs = [](TouchPhase phase) {
        return !Input::Touches().empty() && Input::Touches()[0].phase == phase;
    };
    const std::string find = "search --sync --name 'under test' ";

    SceneObject::Create("camera").AddComponent<Camera>().backgroundColor = {1, 0, 1};
    window.Show(Graphics::DrawScreen());
    window.Show(Graphics::DrawScreen());
    Color32 shown;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom, so (319, 199) is the top right pixel of the 320 by 200
    // window.
    glReadPixels(319, 199, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &shown);
    EXPECT_THAT(shown, IsColor({1, 0, 1}));

    display.Act(find + "windowfocus --sync mousemove --window %1 30 20 mousedown 1");
    ASSERT_TRUE(await([&] { return touchIs(TouchPhase::Began); }));
    // The mouse counts from the top and touches from the bottom: 200 - 20 = 180.
    EXPECT_THAT(Input::Touches()[0].position, IsNear(Vector2(30, 180)));
    display.Act("mousemove_relative 10 0 mouseup 1");
    ASSERT_TRUE(await([&] { return touchIs(TouchPhase::Ended); }));
    EXPECT_THAT(Input::Touches()[0].position, IsNear(Vector2(40, 180)));

    display.Act("key Escape");
    await([] { return Input::KeyDown(Key::Escape); });
    display.Act("type x");
    await([] { return Input::TypedText() == "x"; });
    display.Act(find + "windowsize 400 300");
    await([] { return Screen::Size() == Vector2(400, 300); });
    EXPECT_EQ(Graphics::DrawScreen().Size(), Vector2(400, 300));
}

TEST_F(Windows, WithoutADisplayOpeningOneFails) {
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("DISPLAY");
    EXPECT_THAT([] { Window("none", 8, 8); }, FailsWith("there is no display"));
    setenv("DISPLAY", ":9999", 1);
    EXPECT_THAT([] { Window("none", 8, 8); }, FailsWith("Cannot open a window"));
}

TEST_F(Windows, FingersTakeTheLowestFreeIdMinimisingPausesAndClosingQuits) {
    WindowEvents events;
    const auto send = [&](const SDL_Event& event) {
        events.Handle(event, {640, 360});
        Step();
    };
    const auto finger = [&](Uint32 type, SDL_FingerID id) {
        send({.tfinger = {.type = type, .fingerId = id, .x = 0.25f, .y = 0.25f}});
    };
    // Finger 700 gets id 0 and 800 gets 1. 700 lifts, 555 was never down and changes nothing, and
    // 900 takes the free 0. The list keeps the order of arrival, so id 1 comes first.
    finger(SDL_FINGERDOWN, 700);
    finger(SDL_FINGERDOWN, 800);
    finger(SDL_FINGERUP, 700);
    finger(SDL_FINGERUP, 555);
    finger(SDL_FINGERDOWN, 900);
    const std::vector touches(Input::Touches().begin(), Input::Touches().end());
    ASSERT_THAT(touches, ElementsAre(Field(&Touch::fingerId, 1), Field(&Touch::fingerId, 0)));
    // On the 1280 by 720 screen, 0.25 across is 320, and 0.25 down is 0.75 * 720 = 540 from the
    // bottom.
    EXPECT_EQ(touches[0].position, Vector2(320, 540));

    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
        EXPECT_EQ(Application::IsPaused(), change == SDL_WINDOWEVENT_MINIMIZED);
    }
    send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace Device

/*
 * Keeps the application's settings, pause and quit state in one process-wide State behind static
 * functions. Quit only counts requests, and whoever runs the frames reads the count. Messages from
 * the host are queued by PostHostMessage and handed to scene objects when DeliverHostMessages
 * runs. Apart from the atomic quit counter nothing here is locked.
 */
#include "platform/engine/Application.h"

#include <atomic>

#include "platform/engine/Log.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct HostMessage {
    std::string receiver, method, text;
};

struct State {
    ApplicationPaths paths;
    int targetFrameRate = -1;
    bool paused = false;
    bool shutDown = false;
    std::atomic<int> quitRequests = 0;
    Application::Host host;
    std::vector<HostMessage> hostMessages;
};

// Never deleted, so it can still be used while other static objects are being destroyed.
State& state = *new State;
// Quit() runs in signal handlers, where only a lock-free atomic may be touched.
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

const ApplicationPaths& Application::Paths() {
    return state.paths;
}

void Application::SetPaths(ApplicationPaths paths) {
    state.paths = std::move(paths);
}

int Application::TargetFrameRate() {
    return state.targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    state.targetFrameRate = rate;
}

void Application::SetPaused(bool paused) {
    // Announces only a real change: pausing twice in a row tells the components once.
    if (std::exchange(state.paused, paused) != paused) Behaviour::AnnouncePause(paused);
}

bool Application::IsPaused() {
    return state.paused;
}

void Application::Quit() {
    ++state.quitRequests;
}

bool Application::IsQuitRequested() {
    return state.quitRequests > 0;
}

int Application::QuitRequests() {
    return state.quitRequests;
}

void Application::Shutdown() {
    // The flag is set before the announcement, so a component that calls Shutdown in response does
    // not start a second one.
    if (!std::exchange(state.shutDown, true)) Behaviour::AnnounceQuit();
}

void Application::SetHost(Host host) {
    state.host = std::move(host);
}

void Application::CallHost(const std::string& method, const std::string& argument) {
    if (!state.host) throw Error("This device has no application side to take the call " + method);
    state.host(method, argument);
}

void Application::PostHostMessage(std::string receiver, std::string method, std::string text) {
    state.hostMessages.push_back({std::move(receiver), std::move(method), std::move(text)});
}

void Application::DeliverHostMessages() {
    // Takes the whole queue out first. A receiver that posts another message adds to the new,
    // empty queue, which neither disturbs this loop nor is delivered before the next call.
    for (const HostMessage& message : std::exchange(state.hostMessages, {})) {
        if (SceneObject* receiver = Scene::Find(message.receiver)) {
            receiver->SendMessage(message.method, message.text);
        } else {
            // A missing receiver costs only its own message; the loop goes on with the rest.
            Log::Error("No scene object \"" + message.receiver + "\" is there to take " + message.method);
        }
    }
}

}  // namespace Engine

/*
 * Checks the exchange between the game and its host application, with `Inbox` standing in as the
 * game's receiver. Calls to the host go out through `Application::CallHost`, and what comes back
 * is delivered by name to the method "Receive" of the object "Root".
 */
#include "platform/device/ApplicationSide.h"

#include "platform/engine/Application.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Fields.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

struct Inbox : ScriptComponent {
    static void Describe(Fields<Inbox>& fields) { fields.Call("Receive", &Inbox::Receive); }
    void Receive(const std::string& message) { messages.push_back(message); }

    std::vector<std::string> messages;
};

const RegisterComponents<Inbox> kInbox;

using DesktopApplicationSide = EngineTest;

TEST_F(DesktopApplicationSide, AnswersTheStartOfTheGameAndPassesMessagesOn) {
    const Inbox& inbox = Spawn(R"({"name": "Root"})").AddComponent<Inbox>();
    const Device::ApplicationSide side("Root", "Receive");
    Application::CallHost("sdkCheckPoint", "101");
    Application::CallHost("onGameStart", "");
    side.Send("E_PAY;ok");
    // Messages wait for the next frame, also the one sent directly. They then arrive in order, and
    // the checkpoint call gets no answer.
    EXPECT_THAT(inbox.messages, testing::IsEmpty());

    Step();
    const auto answer = testing::MatchesRegex(R"(ON_GAME_START;\{SYSTEM_VERSION=[0-9.]+,EMULATOR=0,SAFE_OFFSET=0\})");
    EXPECT_THAT(inbox.messages, testing::ElementsAre(answer, "E_PAY;ok"));
}

}  // namespace
}  // namespace Engine

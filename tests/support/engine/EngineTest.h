#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Template.h"
#include "support/runtime/TempFolder.h"

namespace Engine {

// Steps frames on a manual clock, with the application's folders in a temporary one and data/builtin mounted. A test
// fails on any logged error that it did not expect.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    EngineTest();
    ~EngineTest() override;

    static void Step(int frames = 1, double secondsEach = kFrame);
    static void StepSeconds(double seconds);
    // Steps until the condition holds, leaving real time for other threads. Fails the test after a long wait.
    static bool StepUntil(const std::function<bool()>& condition, double secondsEach = kFrame);

    // Each takes one frame per touch event.
    static void Press(Vector2 position, int finger = 0);
    static void MoveTo(Vector2 position, int finger = 0);
    static void Release(Vector2 position, int finger = 0);
    static void Tap(Vector2 position);
    static void Drag(Vector2 from, Vector2 to, int frames = 10);

    // `{"asset": name}` finds what was given to Provide, then the built-in resources.
    Ref<Template> ReadTemplate(std::string_view json, const std::string& name = "test");
    // An instance of the described object, under the description's "name".
    SceneObject& Spawn(std::string_view json, Transform* parent = nullptr);
    void Provide(Ref<Asset> asset) { mProvided.push_back(std::move(asset)); }

    // Takes every error logged so far that holds the text; there must be one.
    void ExpectError(const std::string& text);
    std::vector<std::string> TakeErrors();
    // Any thread may call this.
    void RecordError(const std::string& text);
    // For a fixture whose own logger takes the engine's errors in and reports them to RecordError.
    void StopListeningToEngineLog() { Log::RemoveListener(mListener); }

    // The root of the repository.
    static std::string SourcePath(const std::string& relative);

    Testing::TempFolder mFolder;

private:
    Log::Listener mListener;
    std::mutex mErrorsLock;
    std::vector<std::string> mErrors;
    std::vector<Ref<Asset>> mProvided;
};

testing::Matcher<Vector2> IsNear(Vector2 expected, float tolerance = 1e-3f);
testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance = 1e-3f);

// For EXPECT_THAT([&] { ... }, FailsWith("text")).
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

}  // namespace Engine

namespace glm {

void PrintTo(const Runtime::Vector2& vector, std::ostream* out);
void PrintTo(const Runtime::Vector3& vector, std::ostream* out);

}  // namespace glm

/*
 * Runs engine code inside one test: the constructor sets up folders, resources and a log listener,
 * the helpers step frames and post touches, and the destructor fails the test on errors left over.
 * Errors travel from the listener into a list under a lock, since any thread may log. ExpectError
 * takes the expected ones out of it, so what remains at the end was not foreseen. Objects come
 * from JSON, whose assets are looked up among the provided ones first.
 */
#include "support/engine/EngineTest.h"

#include <filesystem>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Frame.h"
#include "platform/engine/assets/AssetShelf.h"
#include "platform/engine/assets/Data.h"
#include "platform/runtime/Clock.h"

namespace Engine {
namespace {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace

EngineTest::EngineTest() {
    static int testsInThisProcess = 0;
    EXPECT_EQ(++testsInThisProcess, 1) << "Every test needs a process of its own: use ctest or --gtest_filter.";

    Clock::Step(0);
    const std::string root = mFolder.Path();
    Application::SetPaths({root + "/app.zip", root + "/assets", root + "/home", root + "/cache"});
    for (const char* folder : {"/assets", "/home", "/cache"}) std::filesystem::create_directories(root + folder);
    if (std::filesystem::exists(SourcePath("data/builtin"))) {
        BuiltinResources::Mount(AssetShelf::OfFolder(SourcePath("data/builtin")));
    }

    mListener = [this](const std::string& text, const std::string&, LogKind kind) {
        if (kind != LogKind::Info && kind != LogKind::Warning) RecordError(text);
    };
    Log::AddListener(mListener);
}

EngineTest::~EngineTest() {
    // Shutdown comes before the listener goes, so that errors logged while shutting down still
    // count.
    Application::Shutdown();
    Log::RemoveListener(mListener);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "These errors were logged, and not expected.";
}

void EngineTest::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) Frame::Step(secondsEach);
}

void EngineTest::StepSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 15 frames, and 0.01 seconds are none.
    Step(ToInt(std::round(seconds / kFrame)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double secondsEach) {
    // Real time, because the stepped clock says nothing of how long other threads have had for
    // their work.
    const double deadline = Clock::RealNow() + 60;
    while (!condition()) {
        if (Clock::RealNow() > deadline) {
            ADD_FAILURE() << "The awaited condition never held.";
            return false;
        }
        Frame::Step(secondsEach);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void EngineTest::Press(Vector2 position, int finger) {
    Input::PostTouch(finger, TouchPhase::Began, position);
    Step();
}

void EngineTest::MoveTo(Vector2 position, int finger) {
    Input::PostTouch(finger, TouchPhase::Moved, position);
    Step();
}

void EngineTest::Release(Vector2 position, int finger) {
    Input::PostTouch(finger, TouchPhase::Ended, position);
    Step();
}

void EngineTest::Tap(Vector2 position) {
    Press(position);
    Release(position);
}

void EngineTest::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // The last move lands on the target itself. With 10 frames, the first goes a tenth of the way,
    // and the whole drag takes 12 frames with press and release.
    for (int i = 1; i <= frames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
}

Ref<Template> EngineTest::ReadTemplate(std::string_view json, const std::string& name) {
    const AssetFinder assets = [this](const std::string& wanted, const AssetTest& accepts) {
        // Several assets may share a name; the test picks the one that fits, and without a test
        // the first one provided wins.
        for (const Ref<Asset>& asset : mProvided) {
            if (asset->Name() == wanted && (!accepts || accepts(*asset))) return asset;
        }
        if (Ref<Asset> builtin = BuiltinResources::Load(wanted, accepts)) return builtin;
        throw MissingAssetError(wanted);
    };
    return Template::Read(Data::Parse(json, name + ".object.json"), name, assets);
}

SceneObject& EngineTest::Spawn(std::string_view json, Transform* parent) {
    // Parsed here for the name alone; ReadTemplate parses the text again.
    const auto name = Data::Parse(json, "test.object.json").Get<std::string>("name", "test");
    return ReadTemplate(json, name)->Root().Instantiate(parent);
}

void EngineTest::ExpectError(const std::string& text) {
    const std::scoped_lock locked(mErrorsLock);
    // Takes all that hold the text, so one call covers an error that was logged many times.
    const size_t taken =
        std::erase_if(mErrors, [&](const std::string& error) { return error.find(text) != error.npos; });
    EXPECT_NE(taken, 0U) << "No error holds \"" << text << "\" among " << testing::PrintToString(mErrors);
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock locked(mErrorsLock);
    return std::exchange(mErrors, {});
}

void EngineTest::RecordError(const std::string& text) {
    const std::scoped_lock locked(mErrorsLock);
    mErrors.push_back(text);
}

std::string EngineTest::SourcePath(const std::string& relative) {
    // Programs are built into build/<preset>/.
    const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    // A program at /repo/build/debug/tests gives /repo: one parent drops the program's name, two
    // more drop the folders.
    return root / relative;
}

testing::Matcher<Vector2> IsNear(Vector2 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

}  // namespace Engine

namespace glm {

// GoogleTest finds PrintTo through the namespace of the argument's type, and these vectors are glm
// types.
void PrintTo(const Runtime::Vector2& vector, std::ostream* out) {
    *out << Runtime::Value(vector).ToString();
}

void PrintTo(const Runtime::Vector3& vector, std::ostream* out) {
    *out << Runtime::Value(vector).ToString();
}

}  // namespace glm

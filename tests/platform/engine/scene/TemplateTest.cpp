/*
 * Reads objects from JSON into templates, instantiates them and checks that fields, references and
 * lifetimes come out right. Walker and Stop exist for these tests: their Describe functions tie
 * JSON names to members, covering an enum, a list of structs, references, a colour, a curve and an
 * event. The same Walker then serves to provoke reading errors, whose messages must lead to the
 * exact place. The last test loads templates from a folder and follows what keeps them in memory.
 */
#include "platform/engine/assets/AssetShelf.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Scene.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

// The gap in the values makes a mix-up of value and position in the name table show.
enum class Mood { Calm, Wild = 4 };
EnumNames<Mood> NamesOf(Mood) {
    return {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}};
}

struct Stop {
    static void Describe(Fields<Stop>& fields) { fields("at", &Stop::at)("wait", &Stop::wait); }

    Handle<Transform> at;
    float wait = 1;
};

class Walker : public ScriptComponent {
public:
    static void Describe(Fields<Walker>& fields) {
        fields.Base<ScriptComponent>();
        fields("mood", &Walker::mood)("stops", &Walker::stops)("pet", &Walker::pet)("tint", &Walker::tint);
        fields("pace", &Walker::pace)("onArrive", &Walker::onArrive).Call("Greet", &Walker::Greet);
    }
    void Greet(const std::string& words) { heard += words; }

    Mood mood = Mood::Calm;
    std::vector<Stop> stops;
    Handle<Walker> pet;
    Color tint;
    Curve pace;
    Event<std::string> onArrive;
    std::string heard;
    size_t stopsAtAwake = 0;

private:
    // Notes how many stops are there already, which proves that authored fields are filled in
    // before Awake.
    void Awake() override { stopsAtAwake = stops.size(); }
};

// Registers the type while the program's globals are set up, so JSON read by the tests can name
// "Walker".
const RegisterComponents<Walker> kWalker;

using Templates = EngineTest;

TEST_F(Templates, ACloneHasTheAuthoredFieldsWithInnerReferencesRepointed) {
    // Has to come before the source is read, because a reference to an unknown asset is an error
    // at reading time.
    Provide(ReadTemplate(R"({"components": [{"type": "Walker"}]})", "dog"));
    const Ref<Template> source = ReadTemplate(R"({
        "position": [1, 2, 3], "layer": 5,
        "components": [{"type": "Walker", "mood": "Wild", "tint": "#FF000080", "pace": [[0, 0], [2, 4]],
                        "pet": {"asset": "dog"}, "stops": [{"at": {"object": "a/b"}}, {"wait": 2}],
                        "onArrive": [{"object": "a", "call": "Greet"}, {"object": "a", "call": "Greet", "argument": "!"}]}],
        "children": [{"name": "a", "components": [{"type": "Walker", "enabled": false}],
                      "children": [{"name": "b", "active": false}]}]})");
    EXPECT_EQ(Scene::ObjectCount(), 0);

    // A copy of a copy: inner references have to be repointed twice and must not lead back to the
    // template or the first copy.
    SceneObject& copy = source->Root().Instantiate().Instantiate();
    const Walker& walker = *copy.GetComponent<Walker>();
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_THAT(copy.transform().Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(walker.mood, Mood::Wild);
    // The alpha 80 is hexadecimal, 128 / 255 = 0.502.
    EXPECT_NEAR(walker.tint.a, 0.5, 0.01);
    // The curve is straight between its keys (0, 0) and (2, 4), so 0.5 gives 1.
    EXPECT_EQ(walker.pace.Evaluate(0.5f), 1);
    EXPECT_EQ(walker.stopsAtAwake, 2U);
    EXPECT_EQ(walker.stops[0].at, copy.transform().Find("a/b"));
    EXPECT_FALSE(walker.stops[0].at->sceneObject().IsActive());
    // A reference to an asset is not repointed: it still leads to the dog template itself.
    EXPECT_TRUE(walker.pet->sceneObject().IsTemplate());

    // The first entry has no argument of its own and passes on "hello"; the second passes its
    // authored "!". Both reach the inner Walker although it is disabled.
    walker.onArrive.Invoke("hello");
    const Walker& inner = *copy.transform().Find("a")->GetComponent<Walker>();
    EXPECT_EQ(inner.heard, "hello!");
    EXPECT_FALSE(inner.Enabled());
}

TEST_F(Templates, AFaultNamesTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("type": "Runner")", R"(.type: unknown component type "Runner")"},
        {R"("type": "Walker", "moood": 0)", ".moood: unknown field"},
        {R"("type": "Walker", "mood": 3)", ".mood: expected one of Calm, Wild"},
        {R"("type": "Walker", "stops": [{"wait": "long"}])", ".stops[0].wait: expected a number"},
        {R"("type": "Walker", "pet": {"object": "x"})", R"(.pet.object: there is no object "x")"},
        {R"("type": "Walker", "pet": {"object": ""})", ".pet: the object has no Walker"},
        {R"("type": "Walker", "pet": {"asset": "cat"})", R"(.pet.asset: there is no asset "cat")"},
        {R"("type": "Walker", "onArrive": [{"object": "", "call": "Fly"}])",
         ".onArrive[0].call: there is no operation"},
    };
    for (const auto& [component, complaint] : cases) {
        // Puts the fragment into the first component of the first child, so each complaint
        // continues the path children[0].components[0].
        const std::string json = R"({"children": [{"components": [{)" + component + "}]}]}";
        EXPECT_THAT([&] { ReadTemplate(json); }, FailsWith("test.object.json: children[0].components[0]" + complaint));
    }
    EXPECT_THAT([&] { ReadTemplate("{\n]"); }, FailsWith("test.object.json: parse error at line 2"));
    EXPECT_THAT([&] { ReadTemplate(std::string(100000, '[')); }, FailsWith("nested more than"));
}

TEST_F(Templates, ATemplateStaysLoadedWhileAnInstanceOrAHolderOfItsPartsDoes) {
    mFolder.Write("shelf/dog.object.json", R"({"components": [{"type": "Walker"}]})");
    mFolder.Write("shelf/people/man.object.json", R"({"components": [{"type": "Walker", "pet": {"asset": "dog"}}]})");
    const Ref<AssetShelf> shelf = AssetShelf::OfFolder(mFolder / "shelf");
    SceneObject& man = As<Template>(shelf->Load("people/man"))->Root().Instantiate();
    const Handle<Walker> dog = man.GetComponent<Walker>()->pet;
    // The man's template refers to the dog, so the living instance keeps both loaded.
    AssetShelf::UnloadUnused();
    EXPECT_THAT([&] { dog->sceneObject().Destroy(); }, FailsWith("belongs to a template"));

    // Now the holder alone keeps the dog's template, through a reference to one of its parts.
    Value holder = dog;
    man.Destroy();
    Step();
    AssetShelf::UnloadUnused();
    EXPECT_TRUE(dog);

    // The handle `dog` does not keep anything loaded; it turns empty when the template goes.
    holder = {};
    AssetShelf::UnloadUnused();
    EXPECT_FALSE(dog);
}

}  // namespace
}  // namespace Engine

/*
 * Plays timed clips from Lua and checks which events reach the scripts, in which order and in
 * which frame. A bundle supplies one object with a PlotController, which plays one clip at a time
 * and calls back at its end, and a PerformController, whose clips may overlap and are told apart
 * by avatar and id. The shared event handler prints each event and then runs a hook from the table
 * `on`, which lets a test stop, replay or destroy things in the middle of delivery. Time moves
 * only through Step, mostly in quarters of a second.
 */
#include "orvik/core/GameTimeMgr.h"
#include "support/script/ScriptTest.h"
#include "support/world/WorldTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Prints each event, and then calls `on[type]`.
class ClipScripts : public WithScripts<WorldTest> {
protected:
    ClipScripts() {
        // Printing comes before the hook, so an event is on record even if its hook stops or
        // destroys the controller. A plot event shows its parameter, any other the avatar's name
        // and the id.
        StartScripts(R"(
            on = {}
            function OnHandleEventMsg(key, type, param, avatar, id)
                print(key == "E_PLOT_CLIP_EVENT" and type .. " " .. param or type .. " " .. avatar.name .. " " .. id)
                if on[type] then on[type](id) end
            end
            function say(text) return function() print(text) end end)");
        // The list holds edge cases: "never" is due exactly at the end of intro and must not
        // arrive, "blink" has no length, and the name "slash" occurs twice with different lengths.
        AddBundle("stage", R"({"components": [
            {"type": "PlotController", "mListPlotClips": [
                {"name": "intro", "noteName": "a note", "length": 1, "extendParam": "dusk", "lstClipEvents": [
                    {"eventType": "fade", "paramSet": "in"},
                    {"eventType": "talk", "paramSet": "hello", "triggerTime": 0.99},
                    {"eventType": "never", "triggerTime": 1}]},
                {"name": "blink", "lstClipEvents": [{"eventType": "flash", "paramSet": "white"}]}]},
            {"type": "PerformController", "mListPerformClips": [
                {"name": "slash", "length": 1, "extendParam": "melee", "lstClipEvents": [
                    {"eventType": "swing", "paramSet": "efx_blade@a"},
                    {"eventType": "hit", "paramSet": "wav_hit\nname=efx_blood@a", "triggerTime": 0.5},
                    {"eventType": "shake", "triggerTime": 0.5}]},
                {"name": "slash", "length": 9}]}]})");
        // Both controllers sit on the object `stage`, so destroying it ends plots and performances
        // alike.
        Lua(R"(
            hero, foe = Orvik.AvatarController.LoadAvatar(""), Orvik.AvatarController.LoadAvatar("")
            hero.name, foe.name = "hero", "foe"
            stage = Orvik.ResourceMgr.GetInstance():LoadObject("stage")
            plots = stage:GetComponent(typeof(Orvik.PlotController))
            acts = stage:GetComponent(typeof(Orvik.PerformController)))");
    }

    // Taking the printed lines empties the record, so each call returns only what the latest
    // frames added.
    std::vector<std::string> After(int quarters) {
        Step(quarters, 0.25);
        return TakePrinted();
    }
};

TEST_F(ClipScripts, APlotAndTwoOverlappingPerformancesDeliverTheirEventsInOrder) {
    // The hero's performance starts with the plot and the foe's one quarter later, so the foe's
    // events trail by one frame. Without an id, the hero's events carry 0.
    Lua(R"(plots:Play("intro", say("done")) acts:Play("slash", hero))");
    EXPECT_THAT(After(1), ElementsAre("fade in", "swing hero 0"));
    Lua(R"(acts:Play("slash", foe, 7))");
    EXPECT_THAT(After(1), ElementsAre("swing foe 7"));
    EXPECT_THAT(After(1), ElementsAre("hit hero 0", "shake hero 0"));
    // "talk" is due at 0.99 and comes in the fourth quarter. Events due at the same time, such as
    // "hit" and "shake", keep the order of their list.
    EXPECT_THAT(After(1), ElementsAre("talk hello", "hit foe 7", "shake foe 7"));
    EXPECT_THAT(After(1), ElementsAre("done"));
    EXPECT_THAT(After(8), IsEmpty());
}

TEST_F(ClipScripts, APlotsCallbackMayStartTheNextPlot) {
    // Three ways for a callback to run: the clip ends, the clip does not exist, or Stop(true) cuts
    // it short. Each must leave the controller ready to play intro to its end from inside that
    // callback.
    for (const char* ending : {R"(plots:Play("blink", next))", R"(plots:Play("missing", next))",
                               R"(plots:Play("intro", next) plots:Stop(true))"}) {
        Lua(R"(local function next() plots:Play("intro", say("done")) end )" + std::string(ending));
        EXPECT_THAT(After(9), testing::Contains("done").Times(1)) << ending;
    }
}

TEST_F(ClipScripts, AReplacedOrStoppedPlotNeverCallsBack) {
    Lua(R"(plots:Play("intro", say("first")))");
    // Lets the first plot get under way and discards its "fade in", so the one expected below
    // belongs to the second.
    After(3);
    Lua(R"(plots:Play("intro", say("second")) on.talk = function() plots:Stop(false) end)");
    EXPECT_THAT(After(9), ElementsAre("fade in", "talk hello"));
}

TEST_F(ClipScripts, APlotStoppedOrReplacedFromItsOwnEventSendsNothingMore) {
    AddBundle("scenes", R"({"components": [{"type": "PlotController", "mListPlotClips": [
        {"name": "halt", "length": 1, "lstClipEvents": [
            {"eventType": "stop", "paramSet": "halt"}, {"eventType": "afterstop", "paramSet": "halt"},
            {"eventType": "later", "paramSet": "halt", "triggerTime": 0.5}]},
        {"name": "old", "length": 1, "lstClipEvents": [
            {"eventType": "switch", "paramSet": "old"}, {"eventType": "oldplot", "paramSet": "old"}]},
        {"name": "new", "length": 0.5, "lstClipEvents": [
            {"eventType": "begin", "paramSet": "new"}, {"eventType": "end", "paramSet": "new", "triggerTime": 0.5}]},
        {"name": "again", "length": 0.5, "lstClipEvents": [
            {"eventType": "replay", "paramSet": "again"}, {"eventType": "after", "paramSet": "again"}]}]}]})");
    Lua(R"(scenes = Orvik.ResourceMgr.GetInstance():LoadObject("scenes"):GetComponent(typeof(Orvik.PlotController)))");
    // One row: the clip to play, the Lua code that sets the hook, and the lines expected in full.
    struct Case {
        const char* play;
        const char* handler;
        std::vector<std::string> heard;
    };
    // The event listed after the interrupting one is due at the same moment, yet must not follow.
    // Stop(true) calls back, Stop(false) does not, and a replaced plot's "done" stays silent. The
    // last row replays twice, so "replay again" comes three times, but only the third run reaches
    // its end and calls back.
    const Case cases[] = {
        {"halt", "on.stop = function() scenes:Stop(false) end", {"stop halt"}},
        {"halt", "on.stop = function() scenes:Stop(true) end", {"stop halt", "done"}},
        {"old",
         R"(on.switch = function() scenes:Play("new", say("new done")) end)",
         {"switch old", "begin new", "end new", "new done"}},
        {"old", R"(on.switch = function() scenes:Play("missing", say("none")) end)", {"switch old", "none"}},
        // Replayed from its own event, a plot goes on from its start in the next frame, as it always did.
        {"again",
         R"(replays = 0 on.replay = function()
                         if replays < 2 then replays = replays + 1 scenes:Play("again", say("again done")) end
                     end)",
         {"replay again", "replay again", "replay again", "after again", "again done"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.handler);
        // Resetting `on` drops the hook of the previous row, and the new hook is set before Play
        // so that it catches the very first event.
        Lua(std::string("on = {} ") + row.handler + " scenes:Play('" + row.play + "', say('done'))");
        EXPECT_THAT(After(12), testing::ElementsAreArray(row.heard));
    }
}

TEST_F(ClipScripts, AClipOfNoLengthWaitsForTimeToPass) {
    // With time standing still, frames alone must neither send the event nor end the clip, even
    // though the clip has no length to wait out.
    GameTimeMgr::SetTimeScale(0);
    Lua(R"(plots:Play("blink", say("done")))");
    EXPECT_THAT(After(3), IsEmpty());
    GameTimeMgr::SetTimeScale(1);
    EXPECT_THAT(After(2), ElementsAre("flash white", "done"));
}

TEST_F(ClipScripts, APerformancesEventMayStopAllStartAnotherOrDestroyTheController) {
    // Stop drops both running performances in the middle of delivery: the hero's "shake" and the
    // second performance's "hit" are due in the same frame but do not come. The one started right
    // after Stop is not affected and still swings.
    Lua(R"(
        acts:Play("slash", hero, 1)
        acts:Play("slash", hero, 2)
        on.hit = function() acts:Stop() acts:Play("slash", foe, 3) end)");
    EXPECT_THAT(After(3), ElementsAre("swing hero 1", "swing hero 2", "hit hero 1", "swing foe 3"));
    // Destroying the stage from the foe's "hit" also cuts off the "shake" due with it.
    Lua("on.hit = function() stage:Destroy() end");
    EXPECT_THAT(After(8), ElementsAre("hit foe 3"));
}

TEST_F(ClipScripts, APerformanceThatStartsItselfAgainDoesNotHoldTheFrameUp) {
    // Each "shake" starts the next performance with an id one higher. A single frame of two
    // seconds must get as far as id 9, ten performances from 0, and Step must still return.
    Lua(R"(on.shake = function(id) acts:Play("slash", hero, id + 1) end acts:Play("slash", hero))");
    Step(1, 2);
    EXPECT_THAT(TakePrinted(), testing::Contains("shake hero 9"));
}

TEST_F(ClipScripts, QueriesGiveTheFirstClipOfANameOrNeutralValues) {
    // The first "slash" answers, with length 1 and not 9. GetPerformEfxSub gathers the efx_
    // entries over all events of the clip, ends each with a semicolon and leaves out wav_hit,
    // which shares a parameter with one of them. Unknown names give 0, false or empty text, and
    // playing one sends nothing.
    Lua(R"(
        assert(acts:GetPerformLength("slash") == 1 and acts:GetPerformExtendParam("slash") == "melee")
        assert(acts:GetPerformEfxSub("slash") == "efx_blade@a;name=efx_blood@a;")
        assert(acts:GetPerformLength("x") == 0 and acts:GetPerformExtendParam("x") .. acts:GetPerformEfxSub("x") == "")
        assert(plots:CheckClipExist("intro") and plots:GetClipLength("intro") == 1)
        assert(plots:GetClipParam("intro") == "dusk" and #plots.ListPlotClips == 2 and #acts.ListPerformClips == 2)
        assert(not plots:CheckClipExist("x") and plots:GetClipLength("x") == 0 and plots:GetClipParam("x") == "")
        acts:Play("x", hero))");
    EXPECT_THAT(After(2), IsEmpty());
}

}  // namespace
}  // namespace Orvik

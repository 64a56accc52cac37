/*
 * Starts named clips as independent copies, steps them every frame until they are over and passes
 * their events on to the scripts. Play appends a copy to the queue, Update walks that queue by the
 * index mNext, and ExcuteActionClipEvent reads back from the copy what Play stored in it. An event
 * can call Play or Stop in the middle of the walk, so these share the queue and the index, and the
 * walk has to survive both.
 */
#include "orvik/world/clips/PerformController.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/world/avatar/AvatarController.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

const RegisterComponents<PerformController> kPerformController;

// How many performances that events started meanwhile a frame still steps. One that starts itself again, and is
// shorter than the frame, must not hold the frame up.
constexpr size_t kMaxAddedSteps = 64;

}  // namespace

void PerformController::Describe(Fields<PerformController>& fields) {
    fields.Base<ScriptComponent>()("mListPerformClips", &PerformController::mListPerformClips);
    fields.Call("Stop", &PerformController::Stop);
}

void PerformController::Play(const std::string& performName, AvatarController* avatarController, int paramID) {
    const PerformClip* authored = FindClip(mListPerformClips, performName);
    if (!authored) return Debugger::Warn(fmt::format("PerformClip[{}] Not Exist,Play Failed", performName));
    PerformClip& copy = *mListPlayQueue.emplace_back(As<PerformClip>(authored->Clone()));
    // Clone has reset the copy, which clears paramID and paramObject, so both are set only
    // afterwards.
    copy.paramID = paramID;
    copy.paramObject = avatarController;
}

void PerformController::Stop() {
    for (PerformClip* copy : mListPlayQueue) copy->Dispose();
    mListPlayQueue.clear();
    mNext = 0;
}

float PerformController::GetPerformLength(const std::string& performName) const {
    const PerformClip* clip = FindClip(mListPerformClips, performName);
    return clip ? clip->length : 0;
}

std::string PerformController::GetPerformExtendParam(const std::string& performName) const {
    const PerformClip* clip = FindClip(mListPerformClips, performName);
    return clip ? clip->extendParam : "";
}

std::string PerformController::GetPerformEfxSub(const std::string& performName) const {
    const PerformClip* clip = FindClip(mListPerformClips, performName);
    if (!clip) return "";
    std::string effects;
    for (const ClipEvent& event : clip->lstClipEvents) {
        for (const std::string& line : GHelper::SplitString(event.paramSet, '\n')) {
            // A parameter set of "a", "efx_b" and "efx_c" on three lines adds "efx_b;efx_c;".
            if (line.find("efx") != std::string::npos) effects += line + ";";
        }
    }
    return effects;
}

void PerformController::Update() {
    // Finished copies leave only here, before the walk, so that no index shifts while it runs.
    std::erase_if(mListPlayQueue, [](const PerformClip* copy) { return copy->IsOver(); });
    size_t steps = mListPlayQueue.size() + kMaxAddedSteps;
    for (mNext = 0; mNext < mListPlayQueue.size() && steps > 0; --steps) {
        // This reference keeps the copy alive if its event calls Stop, which empties the queue.
        // The index moves on before the step, so that Stop's reset to 0 holds and a clip started
        // after it is still reached.
        const Ref<PerformClip> copy = mListPlayQueue[mNext++];
        copy->Update(mEventReceiver);
    }
}

void PerformController::ExcuteActionClipEvent(IClip& clip, const std::string& type, const std::string& param) {
    const PerformClip& copy = Require(As<PerformClip>(&clip));
    SendClipEvent(kAvatarActionEvent, {type, param, copy.paramObject, copy.paramID});
}

}  // namespace Orvik

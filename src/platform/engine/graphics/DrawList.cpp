/*
 * Collects draws for one camera or for the overlay, and sorts them. After Begin has set the
 * camera, Collect asks the started sources in turn, and Add makes one entry for each shader pass
 * of a draw. Sorted orders the entries and returns calls that point into the stored draws.
 */
#include "platform/engine/graphics/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/graphics/Camera.h"

namespace Engine {
namespace {

std::list<DrawSource*>& SourcesOf(DrawSource::Target target) {
    // Never freed, since sources may end after the statics have.
    static auto& sources = *new std::array<std::list<DrawSource*>, 2>();
    return sources.at(static_cast<size_t>(target));
}

}  // namespace

void DrawList::Begin(const Camera* camera) {
    mCamera = camera;
    mDraws.clear();
    mEntries.clear();
    // The overlay leaves the frustum and direction of an earlier camera in place; with a null
    // mCamera they affect no result.
    if (!camera) return;
    mFrustum = camera->GetFrustum();
    mForward = camera->transform().Forward();
}

bool DrawList::Sees(int layer) const {
    return !mCamera || mCamera->DrawsLayer(layer);
}

bool DrawList::Sees(const Bounds& bounds) const {
    return !mCamera || mFrustum.Touches(bounds);
}

void DrawList::Add(const Draw& draw) {
    if (!IsAlive(draw.mesh) || draw.mesh->Indices().empty()) return;
    if (!IsAlive(draw.material) || !draw.material->GetShader()) return;

    // The camera's position is not subtracted, as it would shift all distances alike and leave the
    // order unchanged.
    const float along = glm::dot(draw.sortPoint.value_or(draw.transform[3]), mForward);
    // NaN has no place in an order.
    const float distance = mCamera && !std::isnan(along) ? along : 0;
    for (const ShaderPass& pass : draw.material->GetShader()->Passes()) {
        const int queue = mCamera ? draw.queue.value_or(pass.queue.value_or(draw.material->Queue())) : 0;
        const bool isTransparent = queue > RenderQueue::kLastOpaque;
        // Negated distances put far before near: -10 sorts before -4. The index is that of the
        // draw appended below, and settles ties in the order of adding.
        mEntries.push_back(
            {isTransparent, draw.sortingOrder, queue, isTransparent ? -distance : distance, mDraws.size(), &pass});
    }
    mDraws.push_back(draw);
}

std::span<const DrawCall> DrawList::Sorted() {
    std::sort(mEntries.begin(), mEntries.end());
    mCalls.clear();
    for (const Entry& entry : mEntries) mCalls.push_back({&mDraws[entry.draw], entry.pass});
    return mCalls;
}

void DrawSource::Collect(DrawList& list) {
    for (DrawSource* source : SourcesOf(list.GetCamera() ? Target::Cameras : Target::Overlay)) {
        Log::Guard([&] { source->AddDraws(list); });
    }
}

void DrawSource::StartDrawing(Target target) {
    std::list<DrawSource*>& sources = SourcesOf(target);
    // Starting again for the same target keeps the source's place; changing the target puts it
    // last.
    if (mSources == &sources) return;
    StopDrawing();
    mSources = &sources;
    mPlace = sources.insert(sources.end(), this);
}

void DrawSource::StopDrawing() {
    // Clears mSources, so that a second call, such as the destructor's, does nothing.
    if (mSources) std::exchange(mSources, nullptr)->erase(mPlace);
}

}  // namespace Engine

#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/graphics/SkinnedMeshRenderer.h"

namespace Orvik {

// The trail behind a moving body: ghosts of its past poses, each standing where the body stood and fading away.
class AffterImageRender {
public:
    // Spent ghosts wait for any trail that needs one; beyond this many they are dropped, with an error.
    static constexpr int kSpareGhosts = 100;

    // One frame. While the trail is shown, leaves a ghost whenever `position` is far enough from the last one's.
    void Update(SkinnedMeshRenderer* body, Vector3 position);
    // No body, no ghost.
    void Add(SkinnedMeshRenderer* body, float life);
    void OnReset();

    // The ghosts that there are fade out either way.
    void Display(bool value) { value ? Show() : Close(); }
    void Show() { mIsShow = true; }
    void Close();
    // For new ghosts; a spare one keeps its material.
    void SetDefaultShader(std::string name) { mShaderName = std::move(name); }
    // True each time that more than Rate seconds have added up.
    bool CheckBaseTime(float deltaTime);

    float Rate = 0.1f;
    float Distance = 0.5f;
    // Seconds.
    float Life = 1;
    Color AIColor{0.5f, 0.5f, 0.5f};
    // Turns each ghost after the body's own rotation. Our models stand along y, and need none.
    Quaternion RotationOffset;

    struct GhostMesh {
        bool IsLifeOver() const { return life < tick; }
        void Update(float delta);

        Ref<Mesh> mesh;
        Ref<Material> material;
        Vector3 positon;
        Quaternion quaternion;
        Color color;
        float life = 0;
        float tick = 0;
    };

private:
    static GhostMesh CreateGhostMesh(const std::string& shaderName);
    static void RecoverGhostMesh(GhostMesh ghost);

    std::vector<GhostMesh> mListGhostMesh;
    std::string mShaderName = "Orvik/Transparent/RayTransparent";
    Vector3 mPosBuffer;
    float mTbuffer = 0;
    bool mIsShow = false;
};

}  // namespace Orvik

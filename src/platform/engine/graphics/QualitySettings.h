#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {

// What the picture may cost. A level sets all of the figures; each can then be changed alone. Values out of range
// are cut to it.
class QualitySettings {
public:
    // "Low", "Medium", "High". The game starts at "Medium".
    static std::vector<std::string> Names();
    static int GetQualityLevel() { return sLevel; }
    static void SetQualityLevel(int level);

    // Samples a pixel; 0 and 1 are off.
    static int AntiAliasing() { return sFigures.antiAliasing; }
    static void SetAntiAliasing(int samples) { sFigures.antiAliasing = std::clamp(samples, 0, 8); }

    // How many of the largest mipmaps are passed over.
    static int MasterTextureLimit() { return sFigures.masterTextureLimit; }
    static void SetMasterTextureLimit(int levels) { sFigures.masterTextureLimit = std::clamp(levels, 0, 3); }

    // How many bones move a vertex.
    static int BlendWeights() { return sFigures.blendWeights; }
    static void SetBlendWeights(int bones) { sFigures.blendWeights = std::clamp(bones, 1, 4); }

    // Refreshes of the display that a frame waits for.
    static int VSyncCount() { return sFigures.vSyncCount; }
    static void SetVSyncCount(int count) { sFigures.vSyncCount = std::clamp(count, 0, 4); }

private:
    struct Figures {
        int antiAliasing, masterTextureLimit, blendWeights, vSyncCount;
    };

    static constexpr Figures kLevels[] = {{0, 1, 2, 0}, {0, 0, 4, 0}, {4, 0, 4, 1}};
    static inline int sLevel = 1;
    static inline Figures sFigures = kLevels[1];
};

}  // namespace Engine

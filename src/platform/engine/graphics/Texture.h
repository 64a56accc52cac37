#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/Data.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

inline EnumNames<FilterMode> NamesOf(FilterMode) {
    using enum FilterMode;
    return {{"Point", Point}, {"Bilinear", Bilinear}};
}

enum class TextureWrapMode { Repeat, Clamp };

inline EnumNames<TextureWrapMode> NamesOf(TextureWrapMode) {
    using enum TextureWrapMode;
    return {{"Repeat", Repeat}, {"Clamp", Clamp}};
}

// Pixels that a shader can sample: a Texture2D or a RenderTexture. (0, 0) is the lower left corner.
class Texture : public Asset {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    Vector2 Size() const { return {Width(), Height()}; }

    FilterMode GetFilterMode() const { return mFilterMode; }
    void SetFilterMode(FilterMode mode) { Change(mFilterMode, mode); }
    TextureWrapMode GetWrapMode() const { return mWrapMode; }
    void SetWrapMode(TextureWrapMode mode) { Change(mWrapMode, mode); }

    // Differs whenever the device's copy must be renewed. Never 0.
    uint32_t Version() const { return mVersion; }

protected:
    void MarkChanged() { ++mVersion; }
    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) MarkChanged();
    }

private:
    FilterMode mFilterMode = FilterMode::Bilinear;
    TextureWrapMode mWrapMode = TextureWrapMode::Repeat;
    uint32_t mVersion = 1;
};

}  // namespace Engine

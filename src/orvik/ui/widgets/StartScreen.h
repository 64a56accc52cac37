#pragma once

// What the first scene shows while the game starts. The pictures are files in the persistent folder, since no bundle
// can be loaded yet.

#include "orvik/ui/widgets/UITexture.h"
#include "platform/engine/graphics/Camera.h"

namespace Orvik {

// Hides the background when start-up has ended.
class GameUIBg : public ScriptComponent {
public:
    static void Describe(Fields<GameUIBg>& fields);

    // Keeps that many pixels at the left and at the right of its camera free.
    void SetSafeOffset(float pixValue);

    Handle<UITexture> bg;
    Handle<Camera> camera;

protected:
    void Start() override;

private:
    void OnStartOver(const Value& key, const Value& message);
};

// Shows one picture at its start, and hides the widget when there is none.
class ComLoadRawTexture : public ScriptComponent {
public:
    static void Describe(Fields<ComLoadRawTexture>& fields);

    Handle<UITexture> texture;
    std::string resName;
    // Whether the settings' BG_TEXTURE stands in for a missing file. In the first scene it shows a few frames
    // late, when they have been read.
    bool checkConfig = false;

protected:
    void Start() override;

private:
    static Routine ShowFallback(Handle<UITexture> widget);
};

// A slideshow, in which two widgets take turns to fade each picture in over the last. Its file reads:
//
//     [size]
//     count=2
//     [texture_1]
//     image=castle.jpg     in the file's own folder
//     period=1500          milliseconds
class ComRollRawTexture : public ScriptComponent {
public:
    static void Describe(Fields<ComRollRawTexture>& fields);

    // Gives the widget that shows it.
    UITexture& CrossTextureTo(const std::string& texFile);
    UITexture& NextUITexture();
    // Replaces the running fade.
    void SmoothAlpah(UITexture* tex, float form, float to, float duration) { mFade = {tex, form, to, duration}; }

    std::string configName = "review/config.ini";
    // The seconds of a fade.
    float crossSpeed = 0.23f;
    Handle<UITexture> texA;
    Handle<UITexture> texB;

protected:
    void Start() override;

private:
    struct Slide {
        std::string file;
        float seconds;
    };
    struct Fade {
        Handle<UITexture> widget;
        float from = 0, to = 0, duration = 0, elapsed = 0;
    };

    void Update() override;
    // Logs why there are none.
    static std::vector<Slide> ReadSlides(const std::string& path);
    Routine StartRoll(std::vector<Slide> slides);

    bool mIsTurnOfB = false;
    Fade mFade;
};

}  // namespace Orvik

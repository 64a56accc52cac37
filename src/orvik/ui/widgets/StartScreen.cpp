/*
 * Runs the pictures of the first scene from loose files, without waiting for the resource system.
 * One component loads a single picture and can fall back to a name from the settings; another
 * reads a list of slides and runs them in a routine that starts a fade, waits and goes on. That
 * routine only sets a fade up, and Update carries it out frame by frame. The background listens
 * for the end of start-up and then gets out of the way.
 */
#include "orvik/ui/widgets/StartScreen.h"

#include "orvik/core/ConfigFile.h"
#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/core/MessageMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/ui/GameUIMgr.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"
#include "platform/runtime/Files.h"

namespace Orvik {
namespace {

// A count that is garbled must not keep the game from starting.
constexpr int kMaxSlides = 10'000;

// The texture is set first, so the widget does not appear with its former one.
void ShowFile(UITexture& widget, const std::string& path) {
    widget.SetLocalTexture(path);
    widget.SetActive(true);
}

}  // namespace

const RegisterComponents<GameUIBg, ComLoadRawTexture, ComRollRawTexture> kStartScreen;

void GameUIBg::Describe(Fields<GameUIBg>& fields) {
    fields.Base<ScriptComponent>()("bg", &GameUIBg::bg)("camera", &GameUIBg::camera);
    fields.Call("SetSafeOffset", &GameUIBg::SetSafeOffset);
}

void GameUIBg::SetSafeOffset(float pixValue) {
    if (camera) camera->rect = GameUIMgr::SafeViewRect(pixValue);
}

// Hiding has to wait for the message, which start-up sends by its key when it is over.
void GameUIBg::Start() {
    MessageMgr::GetInstance().AddReceicer(kGameMainStartOver, {this, &GameUIBg::OnStartOver});
}

void GameUIBg::OnStartOver(const Value& /*key*/, const Value& /*message*/) {
    // Moves the canvas aside even when no background is assigned, which is why this comes before
    // the check.
    if (SceneObject* canvas = Scene::Find("CanvasBg")) canvas->transform().SetPosition({0, 100, 0});
    if (!bg) return;
    bg->SetTexture(As<Texture>(ResourceMgr::GetInstance().LoadObject("tex_bg_mask")));
    bg->SetActive(false);
}

void ComLoadRawTexture::Describe(Fields<ComLoadRawTexture>& fields) {
    fields.Base<ScriptComponent>()("texture", &ComLoadRawTexture::texture)("resName", &ComLoadRawTexture::resName);
    fields("checkConfig", &ComLoadRawTexture::checkConfig);
}

void ComLoadRawTexture::Start() {
    if (!texture) return Debugger::Warn("Texture Component is null");
    // The two parts are joined as they are, so the folder has to bring its own separator.
    const std::string path = GlobalSettings::ResPersistentPath() + resName;
    if (Files::Exists(path)) return ShowFile(*texture, path);
    texture->SetActive(false);
    Debugger::Warn("Texture File Not Exist At:" + path);
    // Not a routine of its own: hiding the widget may have deactivated this very object.
    if (checkConfig) GameMain::AddRoutine(ShowFallback(texture));
}

// Waits until the settings have been read, then tries the configured picture. It is static and
// holds just the widget's handle, so it does not depend on the component that started it.
Routine ComLoadRawTexture::ShowFallback(Handle<UITexture> widget) {
    while (GlobalSettings::AreBeingRead()) co_await NextFrame();
    const std::string name = GlobalSettings::GetGlobalValue("APP", "BG_TEXTURE");
    // The widget is tested after the wait, because the scene may have dropped it in the meantime.
    if (name.empty() || !widget) co_return;
    const std::string path = GlobalSettings::ResPersistentPath() + name;
    if (!Files::Exists(path)) co_return Debugger::Warn("Check Config -> Texture File Not Exist At:" + path);
    ShowFile(*widget, path);
}

void ComRollRawTexture::Describe(Fields<ComRollRawTexture>& fields) {
    fields.Base<ScriptComponent>()("texA", &ComRollRawTexture::texA)("texB", &ComRollRawTexture::texB);
    fields("configName", &ComRollRawTexture::configName)("crossSpeed", &ComRollRawTexture::crossSpeed);
}

void ComRollRawTexture::Start() {
    if (!texA || !texB) return Debugger::Error("texA or texB is NULL");
    std::vector<Slide> slides = ReadSlides(GlobalSettings::ResPersistentPath() + configName);
    // The routine must not start without slides: it indexes the list and takes a remainder by its
    // size. Moving the list in lets the routine own it for as long as it runs.
    if (!slides.empty()) StartRoutine(StartRoll(std::move(slides)));
}

std::vector<ComRollRawTexture::Slide> ComRollRawTexture::ReadSlides(const std::string& path) {
    if (!Files::Exists(path)) {
        Debugger::Error("config file not exist:" + path);
        return {};
    }
    ConfigFile config;
    config.openRead(path);
    // A missing, zero or negative count leaves the loop below without a pass and ends in the
    // empty-list error.
    const int count = std::min(config.GetInt("size", "count", 0), kMaxSlides);
    std::vector<Slide> slides;
    for (int number = 1; number <= count; ++number) {
        const std::string section = "texture_" + std::to_string(number);
        const std::string image = config.GetString(section, "image", "");
        // The file gives whole milliseconds, so a period of 1500 becomes 1.5 seconds.
        const float seconds = static_cast<float>(config.GetInt(section, "period", 0)) / 1000;
        // An incomplete section is left out and the numbering goes on, so a bad texture_2 does not
        // hide texture_3.
        if (image.empty() || seconds <= 0) continue;
        // An upgrade may bring the file, so a picture's name must not lead out of its folder.
        Debugger::Guard([&] { slides.push_back({Files::JoinInside(Files::FolderOf(path), image), seconds}); });
    }
    if (slides.empty()) Debugger::Error(count > 0 ? "No Texture To Roll" : "count is zero,Do not need to Roll Texture");
    return slides;
}

Routine ComRollRawTexture::StartRoll(std::vector<Slide> slides) {
    // Goes round without end: two slides give the indices 0, 1, 0, 1. A single slide fades in over
    // itself, on the other widget.
    for (size_t index = 0;; index = (index + 1) % slides.size()) {
        CrossTextureTo(slides[index].file);
        co_await Seconds(slides[index].seconds);
        co_await NextFrame();
    }
}

UITexture& ComRollRawTexture::NextUITexture() {
    // The exchange returns the old flag while flipping it, so the turns run A, B, A, beginning
    // with A.
    return std::exchange(mIsTurnOfB, !mIsTurnOfB) ? *texB : *texA;
}

UITexture& ComRollRawTexture::CrossTextureTo(const std::string& texFile) {
    UITexture& widget = NextUITexture();
    widget.SetLocalTexture(texFile);
    // The last sibling is drawn on top, so the new picture covers the previous one, which stays
    // visible beneath it during the fade.
    widget.transform().SetAsLastSibling();
    // Made transparent right away, since the fade first touches the alpha in a later Update and
    // the picture would flash until then.
    widget.SetColor(Color::White().WithAlpha(0));
    SmoothAlpah(&widget, 0, 1, crossSpeed);
    return widget;
}

void ComRollRawTexture::Update() {
    if (!mFade.widget) return;
    mFade.elapsed += Time::DeltaTime();
    const bool ends = mFade.elapsed >= mFade.duration;
    // Testing the end first lands exactly on the target alpha and keeps a duration of 0 from being
    // divided by. Halfway through 0.23 seconds, a fade from 0 to 1 gives 0.5.
    mFade.widget->SetAlpha(ends ? mFade.to : Lerp(mFade.from, mFade.to, mFade.elapsed / mFade.duration));
    // Clearing the fade drops the handle, and with it Update has nothing to do until the next one.
    if (ends) mFade = {};
}

}  // namespace Orvik

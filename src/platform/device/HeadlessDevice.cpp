/*
 * Runs the GL renderer on an EGL context without a surface, created by the first Render or
 * ReadPixels. The other calls leave GL unstarted. Drawing therefore has to go into render
 * textures.
 */
#include "platform/device/HeadlessDevice.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "platform/device/GlRenderer.h"

namespace Device {
namespace {

void Check(bool succeeded) {
    if (succeeded) return;
    // eglGetError reports on the latest EGL call, so each check directly follows the calls it
    // judges, and && stops at the one that failed.
    throw Runtime::Error(fmt::format("Cannot start OpenGL ES 3.0 without a display (EGL error {:#x})", eglGetError()));
}

// A current context that has no surface.
class Context {
public:
    Context() {
        constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        Check(eglInitialize(mDisplay, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API));
        mContext = eglCreateContext(mDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
        Check(mContext != EGL_NO_CONTEXT && eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext));
    }
    Context(const Context&) = delete;
    ~Context() {
        // A context that is still current would not be destroyed until it is released.
        eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(mDisplay, mContext);
        eglTerminate(mDisplay);
    }

private:
    EGLDisplay mDisplay = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLContext mContext = EGL_NO_CONTEXT;
};

}  // namespace

struct HeadlessDevice::Gl {
    // Declared before the renderer so that it is destroyed after it: the renderer deletes its GL
    // objects while the context is still current.
    Context context;
    GlRenderer renderer;
};

HeadlessDevice::HeadlessDevice() {
    SetCurrent(this);
}

HeadlessDevice::~HeadlessDevice() {
    SetCurrent(nullptr);
}

void HeadlessDevice::Render(const Engine::View& view, std::span<const Engine::DrawCall> calls) {
    Renderer().Render(view, calls);
}

Engine::Picture HeadlessDevice::ReadPixels(const Engine::RenderTexture& texture) {
    return Renderer().ReadPixels(texture);
}

bool HeadlessDevice::Supports(const Engine::Shader& shader) {
    return !mGl || mGl->renderer.Supports(shader);
}

void HeadlessDevice::DropEndedAssets() {
    if (mGl) mGl->renderer.DropEndedAssets();
}

Engine::GraphicsDevice& HeadlessDevice::Renderer() {
    // If starting throws, mGl stays empty and the next drawing call tries again.
    if (!mGl) mGl = std::make_unique<Gl>();
    return mGl->renderer;
}

}  // namespace Device

#include "orvik/resources/TextureMgr.h"

#include <fmt/core.h>

#include "orvik/core/Debugger.h"
#include "orvik/core/GHelper.h"
#include "orvik/core/GlobalSettings.h"
#include "orvik/resources/ResourceMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/WebFetch.h"
#include "platform/engine/graphics/Texture2D.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

std::string KeyOf(const std::string& location) {
    const std::string name = Files::NameOf(location);
    return name.substr(0, name.rfind('.'));
}

// Nothing, and a logged error, for a name that leads out of the texture folder.
std::optional<std::string> StoredFileOf(const std::string& name) {
    try {
        return Files::JoinInside(GlobalSettings::TexturePath(), name);
    } catch (const Error& error) {
        Debugger::Exception(error);
        return std::nullopt;
    }
}

Ref<Texture> Decode(const Bytes& bytes, const std::string& texName) {
    try {
        const Ref<Texture> texture = New<Texture2D>(Picture::Decode(bytes));
        texture->SetName(texName);
        texture->SetFilterMode(FilterMode::Bilinear);
        return texture;
    } catch (const Error& error) {
        throw FormatError(fmt::format("Texture[{}]: {}", texName, error.what()));
    }
}

// A web picture's key, and the path of its file, may hold its address's query, which may hold a secret: its errors show
// the key without it, and in a path with a mark where it was cut, as the file of another picture may have that name.
void LogWebError(const std::string& url, const std::exception& error) {
    const std::string key = KeyOf(url), shown = KeyOf(Http::WithoutSecrets(url));
    if (key == shown) return Debugger::Exception(error);
    const std::string text = Text::Replace(error.what(), "/" + key, "/" + shown + "?…");
    Debugger::Exception(Text::Replace(text, key, shown), TraceOf(error));
}

}  // namespace

TextureMgr& TextureMgr::GetInstance() {
    static auto& instance = *new TextureMgr;
    return instance;
}

Texture* TextureMgr::Cached(const std::string& name) {
    const TextureObject* entry = mDicDynamicTexture.Find(name);
    return entry ? entry->texture.Get() : nullptr;
}

Ref<Texture> TextureMgr::Cache(const std::string& name, Ref<Texture> texture) {
    if (texture) mDicDynamicTexture.TryAdd(name, {texture});
    return texture;
}

Ref<Texture> TextureMgr::LoadTexture(const std::string& textureName) {
    if (Texture* cached = Cached(textureName)) return cached;
    return Cache(textureName, ResourceMgr::GetInstance().LoadTextureFromAssetBundle(textureName));
}

void TextureMgr::LoadTextureAsync(const std::string& textureName, const DelegateTextureLoaded& callback) {
    if (const Ref<Texture> cached = Cached(textureName)) return callback.CallIfSet(cached);
    ResourceMgr::GetInstance().AsynLoadObjectImageFromBundle(
        textureName, [self = Ref<TextureMgr>(this), textureName, callback](const Value& asset) {
            callback.CallIfSet(self->Cache(textureName, asset.As<Texture>()));
        });
}

Ref<Texture> TextureMgr::LoadLocalTexture(const std::string& filePath) {
    try {
        return Files::Exists(filePath) ? serializeImageFormBytes(Files::ReadAll(filePath), KeyOf(filePath)) : nullptr;
    } catch (const std::exception& error) {
        Debugger::Exception(error);
        return nullptr;
    }
}

Ref<Texture> TextureMgr::serializeImageFormBytes(const Bytes& bytes, const std::string& texName, int /*size*/,
                                                 TextureFormat /*texFormat*/) {
    return Cache(texName, Decode(bytes, texName));
}

Ref<Texture> TextureMgr::LoadMapped(const std::string& localName) {
    if (Ref<Texture> texture = LoadTexture(localName)) return texture;
    const auto file = StoredFileOf(localName);
    return file ? LoadLocalTexture(*file) : nullptr;
}

void TextureMgr::LoadTextureFromCacheOrDownload(const std::string& url, const DelegateTextureLoaded& methodCallback) {
    const std::string key = KeyOf(url);
    if (key.empty()) return;
    if (!methodCallback) return Log::Warning("LoadTextureFromCacheOrDownload with Not Callback, Invoke Method Failed");

    const auto mapped = mDicMapWebTextureToLocal.find(key);
    if (mapped != mDicMapWebTextureToLocal.end()) return methodCallback(LoadMapped(mapped->second));
    if (const Ref<Texture> cached = Cached(key)) return methodCallback(cached);
    const auto file = StoredFileOf(key);
    if (!file || Files::Exists(*file)) return methodCallback(file ? LoadStored(url, *file) : nullptr);

    auto& waiting = mDicWebTextureRequeset[key];
    waiting.push_back(methodCallback);
    if (waiting.size() == 1) GameMain::AddRoutine(ILoadTextureFormWeb(url, *file));
}

Routine TextureMgr::ILoadTextureFormWeb(std::string url, std::string file) {
    const Ref<TextureMgr> self = this;
    Debugger::Log(fmt::format("Download Texture: {}", Http::WithoutSecrets(url)));
    const WebFetch fetch(url);
    // At least one frame: a callback that keeps asking after a failure would otherwise recurse.
    do {
        co_await NextFrame();
    } while (!fetch.IsDone());

    const std::string key = KeyOf(url), error = fetch.ErrorText();
    if (!error.empty()) Debugger::Error("ILoadTextureFormWeb Error:" + error);
    InvokeWebTextureRequestCallback(key, error.empty() ? Store(fetch.GetBytes(), url, file) : nullptr);
}

Ref<Texture> TextureMgr::Store(const Bytes& bytes, const std::string& url, const std::string& file) {
    const std::string key = KeyOf(url);
    try {
        // Decoded first, so that what is no picture is not stored to fail again from its file.
        const Ref<Texture> texture = Decode(bytes, key);
        Files::Replace(file, bytes);
        return Cache(key, texture);
    } catch (const std::exception& error) {
        LogWebError(url, error);
        return nullptr;
    }
}

Ref<Texture> TextureMgr::LoadStored(const std::string& url, const std::string& file) {
    try {
        return serializeImageFormBytes(Files::ReadAll(file), KeyOf(file));
    } catch (const std::exception& error) {
        LogWebError(url, error);
        return nullptr;
    }
}

void TextureMgr::InvokeWebTextureRequestCallback(const std::string& key, Texture* texture) {
    const auto waiting = mDicWebTextureRequeset.extract(key);
    if (waiting.empty()) return;
    for (const DelegateTextureLoaded& callback : waiting.mapped()) Debugger::Guard([&] { callback(texture); });
}

void TextureMgr::RetainTexture(const std::string& name) {
    if (TextureObject* entry = mDicDynamicTexture.Find(name)) ++entry->refcount;
}

void TextureMgr::ReleaseTexture(const std::string& name) {
    if (TextureObject* entry = mDicDynamicTexture.Find(name)) entry->refcount = std::max(0, entry->refcount - 1);
}

void TextureMgr::ClearUeslessTexture() {
    mDicDynamicTexture.RemoveIf([](const TextureObject& entry) { return entry.refcount == 0; });
}

void TextureMgr::Clear() {
    mDicDynamicTexture.Clear();
    AssetShelf::UnloadUnused();
}

void TextureMgr::OnStart() {
    GameMain::LateRunables().Add(this);
    GHelper::CheckDirectoryExist(GlobalSettings::TexturePath(), true);
}

void TextureMgr::Run(float /*deltaTime*/, float unscaleDeltaTime) {
    if (GHelper::TickTime(mCurrentReleaseTime, TimeReleaseUselessTexture, unscaleDeltaTime)) ClearUeslessTexture();
}

std::string TextureMgr::ToString() const {
    std::string text = fmt::format("TextureMgr  count:{} \n", mDicDynamicTexture.Count());
    for (const auto& [name, entry] : mDicDynamicTexture) {
        text += fmt::format("\t {}  | ref -> {}\n", entry.texture->Name(), entry.refcount);
    }
    return text;
}

}  // namespace Orvik

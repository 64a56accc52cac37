/*
 * Builds an installable application in memory and writes it out last. Pack reads the sources, lets
 * Install check the settings, and has InstalledTree compile the scripts and pack the bundles; that
 * one tree becomes base.zip and, for a raw install, also the loose files in assets/. Trees map a
 * relative path to its bytes, and a path that ends in a slash stands for a folder. Faults in the
 * game are thrown on the way, before Write first touches the application's folder.
 */
#include "tool/Pack.h"

#include <fmt/core.h>

#include <filesystem>

#include "orvik/core/ConfigFile.h"
#include "orvik/core/GHelper.h"
#include "orvik/resources/ShaderTools.h"
#include "orvik/upgrade/Installation.h"
#include "platform/binding/ScriptFile.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "tool/PackBundles.h"

namespace Orvik {
namespace {

const std::string kSettings = "settings.ini";
const std::string kVendorSettings = "vdsettings.ini";
const std::string kLanguages = "app_languages.ini";
const std::string kStartPicture = "game_bg.jpg";
const std::string kScripts = "Runtimes/";
const std::string kBundles = "BundleAssets/";

bool IsFolder(const std::string& path) {
    return path.ends_with('/');
}

// An entry that the target already has is replaced, so the order of calls decides which source
// wins.
void Put(FileTree& target, const std::string& folder, FileTree files) {
    for (auto& [path, content] : files) target[folder + path] = std::move(content);
}

ConfigFile Parse(const std::string& text) {
    ConfigFile file;
    file.open_string(text);
    return file;
}

// How the application installs, as it will read that from its two settings files.
struct Install {
    explicit Install(const PackSource& source) {
        const ConfigFile settings = Parse(source.Ini(kSettings) + source.Ini(kVendorSettings));
        const auto value = [&](const char* key) { return settings.GetString("APP", key, ""); };
        const auto fault = [&](const char* complaint) {
            return FormatError(fmt::format("{}: [APP] {}", source.PathOf(kSettings), complaint));
        };
        mode = value("INS_MODE");
        version = value("APP_ASSET_VERSION");
        key = ParseInt(value("CRC")).value_or(0);
        prefix = value("RES_PREFIX") == "nil" ? "" : value("RES_PREFIX");

        // Text that is no number, a missing value and 0 all end up below 1 here.
        if (ParseInt(version).value_or(0) < 1) throw fault("APP_ASSET_VERSION: expected a whole number from 1");
        // Only a raw install puts the prefix on file names, so the rules below do not concern the
        // others.
        if (!IsRaw() || prefix.empty()) return;
        if (key == 0) throw fault("RES_PREFIX: the installer takes a prefix off only when CRC is not 0");
        if (Text::Contains(prefix, "/")) throw fault("RES_PREFIX: a file name cannot hold a slash");
    }

    bool IsRaw() const { return mode == "raw"; }
    // Any mode but raw and net counts as packed, an empty one too.
    bool IsPacked() const { return !IsRaw() && mode != "net"; }

    std::string mode, version, prefix;
    int key = 0;
};

// The client asks for the shader package whether or not the game has one.
std::vector<BundleSource> WithShaderPackage(std::vector<BundleSource> bundles) {
    const std::string name = ShaderTools::kPackageName;
    if (std::ranges::find(bundles, name, &BundleSource::name) == bundles.end()) bundles.push_back({name});
    return bundles;
}

// At play, the first module that does not compile leaves every later one unloaded.
void RequireCompiling(const PackSource& source, const FileTree& installed, const FileTree& scripts) {
    std::vector<std::string> faults;
    for (const auto& [path, code] : installed) {
        if (!path.starts_with(kScripts) || !path.ends_with(".lua")) continue;
        const std::string script = path.substr(kScripts.size());
        // Names the file that the author has to edit: Runtimes/a.lua is reported there if the
        // scripts folder has a.lua, else as files/Runtimes/a.lua.
        const std::string origin = source.PathOf(scripts.contains(script) ? path : "files/" + path);
        if (auto fault = Binding::CompileFault(code, origin)) faults.push_back(*fault);
    }
    if (!faults.empty()) throw FormatError(Text::Join(faults, "\n"));
}

// The persistent folder after an installation.
FileTree InstalledTree(const PackSource& source, const FileTree& builtin, const Install& install) {
    FileTree tree = source.Tree("files");
    const FileTree scripts = source.Tree(kScripts);
    // Laid over files/, so a script here replaces one of the same name in files/Runtimes/; the
    // compile check must see the result.
    Put(tree, kScripts, scripts);
    RequireCompiling(source, tree, scripts);
    if (!tree.contains(kScripts + "Main.lua")) throw FormatError(source.PathOf(kScripts + "Main.lua") + ": is missing");
    tree[kScripts + "Lua/"] = {};
    Put(tree, kBundles, PackBundles(WithShaderPackage(source.Bundles()), builtin));
    // Set last, so a file of that name under files/ cannot override the version from the settings.
    tree[Installation::kVersionFile] = Text::ToBytes(install.version);
    return tree;
}

void RequireFitForRaw(const std::string& path) {
    if (!path.starts_with(kScripts) && !path.starts_with(kBundles)) {
        throw FormatError(fmt::format("files/{}: a raw install carries only scripts and bundles", path));
    }
}

// What a raw installation turns back into the installed tree.
FileTree RawFiles(FileTree installed, const Install& install) {
    FileTree raw;
    // Taken out before the loop, so it keeps its plain name and content and skips the check for
    // stray files.
    raw.insert(installed.extract(Installation::kVersionFile));
    for (auto& [path, content] : installed) {
        RequireFitForRaw(path);
        GHelper::ByteCrc(content, install.key, static_cast<int>(content.size()));
        // Folders keep their names; only files get the prefix.
        raw[IsFolder(path) ? path : GHelper::InsertFilePrefix(path, install.prefix)] = std::move(content);
    }
    return raw;
}

FileTree PackagedData(const PackSource& source, const FileTree& installed, const Install& install) {
    FileTree data;
    ConfigFile settings = Parse(source.Ini(kSettings));
    if (install.IsRaw()) {
        data = RawFiles(installed, install);
        // Counted before the settings files join the data. With Main.lua, the manifest, the shader
        // package, the Lua/ folder and the version file, the count is 3.
        const auto isCopied = [](const auto& file) {
            return !IsFolder(file.first) && file.first != Installation::kVersionFile;
        };
        settings.SetString("APP", "FILE_COUNT", std::to_string(std::ranges::count_if(data, isCopied)));
    }
    data[kSettings] = Text::ToBytes(settings.serialize());
    for (const std::string& name : {kVendorSettings, kLanguages}) {
        // Written even if neither folder has the file, then from an empty text.
        data[name] = Text::ToBytes(Parse(source.Ini(name)).serialize());
    }
    return data;
}

void Write(const std::string& app, const FileTree& files) {
    const std::string assets = Files::Join(app, "assets");
    // An assets folder without app.zip beside it may be someone's own work, and the next step
    // would delete it.
    if (Files::FolderExists(assets) && !Files::Exists(Files::Join(app, "app.zip"))) {
        throw IoError(fmt::format("{} would be replaced, but is no part of a packed application", assets));
    }
    // Removed whole, so that nothing from an earlier pack stays behind.
    Files::RemoveFolder(assets);
    for (const auto& [name, content] : files) {
        const std::string path = Files::Join(app, name);
        Files::CreateFolder(Files::FolderOf(path));
        if (!IsFolder(name)) Files::Replace(path, content);
    }
}

}  // namespace

// For example, /work/build/debug/tool leads to /work/data; the link names the running program
// itself, so the current folder does not matter.
std::string DataFolder() {
    // Programs are built into build/<preset>/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "data";
}

void Pack(const std::string& game, const std::string& app, const std::string& data) {
    for (const std::string& folder : {game, data}) {
        if (!Files::FolderExists(folder)) throw IoError(folder + ": there is no such folder");
    }
    const PackSource source(game, data);
    const Install install(source);
    // Read once for two uses: the bundles' references are checked against it, and it is packed as
    // it is.
    const FileTree builtin = source.Tree("builtin");
    const FileTree installed = InstalledTree(source, builtin, install);

    FileTree output, package;
    output["base.zip"] = ZipArchive::Write(installed, ZipArchive::Compression::Deflated);
    output["builtin"] = ZipArchive::Write(builtin);
    Put(output, "assets/", PackagedData(source, installed, install));
    if (auto picture = source.File(kStartPicture)) package["assets/" + kStartPicture] = std::move(*picture);
    if (install.IsPacked()) package["assets/base.zip"] = output["base.zip"];
    output["app.zip"] = ZipArchive::Write(package);
    Write(app, output);
}

}  // namespace Orvik

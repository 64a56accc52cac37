// What an upgrade downloads: zip archives, and the patches in them.

#include <xxhash.h>

#include <cstring>

#include "Stage.h"
#include "Target.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/ZipArchive.h"
#include "platform/roreve/Patch.h"
#include "platform/roreve/RoReve.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Fuzz {
namespace {

using namespace Engine;

// Unpacks two folders below the root, so that an entry climbing one or two levels still lands
// where ListTree sees it: "../a" would come out as "a/a", which does not start with "a/b/".
void Extract(const std::string& archive) {
    const std::string root = Stage::Folder() / "extraction", inside = "a/b/";
    Files::CreateFolder(root);
    KvFileExtract(archive.c_str(), Files::Join(root, inside).c_str(), nullptr, nullptr);
    for (const std::string& path : Files::ListTree(root)) Expect(path.starts_with(inside));
    Files::RemoveFolder(root);
}

void Archive(const std::string& content) {
    const std::string path = Stage::Folder().Write("input.zip", content);
    Extract(path);

    const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(path);
    // A bundle that does not load must have logged an error. The count is cleared before each run,
    // so errors from earlier inputs do not pass for this one's.
    if (!bundle) return Expect(Stage::TakeErrors() > 0);
    for (const std::string& file : ZipArchive(path).Paths()) bundle->LoadAsset(AssetKind::NameOf(file));
    bundle->Unload(true);
}

// One deflated archive of object files, and two stored ones whose entry names hold "." and "..",
// for the check in Extract.
Inputs ArchiveSeeds() {
    const auto zip = [](const FileTree& files, ZipArchive::Compression compression) {
        return std::string(Text::AsText(ZipArchive::Write(files, compression)));
    };
    const Bytes object = Text::ToBytes(R"({"children": [{}, {}, {}, {}, {}, {}]})");
    return {zip({{"a.object.json", object}, {"b/c.object.json", object}}, ZipArchive::Compression::Deflated),
            zip({{"./.a/b", {1}}}, ZipArchive::Compression::Stored),
            zip({{"../a", {1}}}, ZipArchive::Compression::Stored)};
}

const Register kArchives({"archives", 400, ArchiveSeeds, Archive});

const Bytes kOld = Text::ToBytes("function Greet() print('Hello, and welcome to the first version') end");
const Bytes kNew = Text::ToBytes("function Greet() print('Hello, hello, and welcome to the second version') end");

// Without the right checksum, no change would get any further.
Bytes Sealed(Bytes patch) {
    // Bytes 4 to 7 take the low 32 bits of the hash over everything from byte 8 on: the last 12
    // bytes of a 20-byte patch.
    constexpr size_t kChecksumAt = 4, kCheckedFrom = 8;
    // A shorter patch has no room for the checksum, and the subtraction below would wrap around.
    if (patch.size() < kCheckedFrom) return patch;
    const auto checksum = static_cast<uint32_t>(XXH3_64bits(patch.data() + kCheckedFrom, patch.size() - kCheckedFrom));
    std::memcpy(&patch[kChecksumAt], &checksum, sizeof checksum);
    return patch;
}

void Patch(const std::string& input) {
    const Bytes bytes = Text::ToBytes(input);
    Bytes patched;
    // Being accepted is not enough: the result must be one of the two known texts.
    if (!Refuses([&] { patched = RoReve::ApplyPatch(kOld, Sealed(bytes)); }))
        Expect(patched == kNew || patched == kOld);
    // Here the input is the new content, and any bytes must survive the round trip. This stands
    // outside Refuses, so an error gets out and counts as a fault.
    Expect(RoReve::ApplyPatch(kOld, RoReve::MakePatch(kOld, bytes)) == bytes);
}

const Register kPatches({"patches", 1'000,
                         [] { return Inputs{std::string(Text::AsText(RoReve::MakePatch(kOld, kNew)))}; }, Patch});

}  // namespace
}  // namespace Fuzz

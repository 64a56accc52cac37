/*
 * Times the extraction of a zip against unzip, and holds the size of binary patches against those
 * of xdelta3. The inputs are made up of script-like text, which compresses well, and of random
 * bytes, which do not. Both draw from one shared generator with a fixed seed, so a test's content
 * depends on the draws made before it in the same run. The patch tests write "old" and "new" into
 * a temporary folder and leave both patches and their size ratio to one helper. The shell must
 * find unzip and xdelta3.
 */
#include "platform/roreve/RoReve.h"

#include <fmt/core.h>

#include <random>

#include "Bench.h"
#include "platform/runtime/Files.h"
#include "support/roreve/Zip.h"
#include "support/runtime/TempFolder.h"

using namespace Bench;
using namespace Runtime;
using namespace Testing;

namespace {

std::mt19937 dice(1);

std::string Script(size_t size) {
    std::string text;
    while (text.size() < size) {
        text += fmt::format("function View{}:OnItem{}(id)\n    self.count = self.count + {}\nend\n", dice() % 50,
                            dice() % 1000, dice() % 10000);
    }
    // The loop ends at or past `size`, so the last function is cut off to give the exact length.
    return text.substr(0, size);
}

// What a picture or a sound looks like to a compressor.
std::string Noise(size_t size) {
    std::string bytes(size, 0);
    for (char& byte : bytes) byte = static_cast<char>(dice());
    return bytes;
}

// Each edit puts 120 new bytes over at most 99 old ones, so the text grows by at least 21 bytes an
// edit. The script must not be empty, since its size is the divisor.
std::string Edited(std::string script, int edits) {
    while (edits-- > 0) script.replace(dice() % script.size(), dice() % 100, Script(120));
    return script;
}

void Shell(const std::string& command) {
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

double PatchSizeRatio(const TempFolder& folder) {
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(KvFileDiff((folder / "old").c_str(), (folder / "new").c_str(), (folder / "ours").c_str()), 0);
    Shell(fmt::format("cd {} && xdelta3 -9 -e -s old new theirs", folder.Path()));
    return static_cast<double>(Files::SizeOf(folder / "ours")) / static_cast<double>(Files::SizeOf(folder / "theirs"));
}

}  // namespace

TEST(RoReve, Extraction) {
    const TempFolder folder;
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 5000; ++i) entries.push_back({fmt::format("{}/{}", i % 50, i), Script(30'000) + Noise(10'000)});
    const std::string zip = WriteZip(folder / "base.zip", entries), out = folder / "out";

    // The preparation of both sides: neither may find files that are already there, and unzip
    // would stop to ask before it overwrites one.
    const auto clear = [&] { Files::RemoveFolder(out); };
    const Pair seconds =
        Seconds({[&] { EXPECT_EQ(KvFileExtract(zip.c_str(), out.c_str(), nullptr, nullptr), 0); }, clear},
                {[&] { Shell(fmt::format("unzip -q {} -d {}", zip, out)); }, clear}, 3);
    Report("extracting 5,000 files (200 MB): time against unzip -q", seconds.Ratio(), AtMost(0.5));
}

TEST(RoReve, PatchOfAScript) {
    const TempFolder folder;
    folder.Write("old", Script(60'000));
    folder.Write("new", Edited(folder.Read("old"), 10));
    Report("patch of a 60 KB script with 10 edits: size against xdelta3 -9", PatchSizeRatio(folder), AtMost(1.05));
}

TEST(RoReve, PatchOfABundle) {
    const TempFolder folder;
    std::vector<ZipEntry> assets;
    for (int i = 0; i < 80; ++i) assets.push_back({std::to_string(i), i % 2 == 0 ? Noise(200'000) : Script(20'000)});
    WriteZip(folder / "old", assets);
    // Asset 11 has an odd index, so it is a script. The asset added at 30 then moves all that
    // follow it in the file.
    assets[11].content = Edited(assets[11].content, 3);
    assets.insert(assets.begin() + 30, {"added", Noise(20'000)});
    WriteZip(folder / "new", assets);
    Report("patch of an 8 MB bundle, one asset changed and one added: size against xdelta3 -9", PatchSizeRatio(folder),
           AtMost(1.05));
}

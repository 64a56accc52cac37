/*
 * Packs a folder of pictures into the files of one atlas bundle. Pack passes the pictures to a
 * Sheet, then the border lists, lets it arrange everything, and has it write the sheet image, a
 * description of each sprite and the template that refers to them. The order matters: borders are
 * looked up by sprite, sprite rectangles need the final positions, and painting needs the final
 * size. Files of other kinds are copied through.
 */
#include "orvik/ui/AtlasFolder.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/graphics/Picture.h"
#include "platform/runtime/Text.h"

namespace Orvik {

using namespace Engine;

namespace {

// Each picture's edge is repeated this far around it, so that filtering never mixes in a neighbour.
constexpr int kMargin = 2;
// Widths are tried from here by doubling, so the sheet's width is always this times a power of
// two.
constexpr int kNarrowestSheet = 64;

// One picture and its place. The position and the two sizes include the margin, so the picture
// itself begins kMargin further in on both axes.
struct Entry {
    std::string spriteName;
    Picture picture;
    Vector4 border;
    int x = 0, y = 0;

    int Width() const { return picture.Width() + 2 * kMargin; }
    int Height() const { return picture.Height() + 2 * kMargin; }
};

bool IsPicture(const std::string& path) {
    return path.ends_with(".png") || path.ends_with(".jpg");
}

bool IsBorderList(const std::string& path) {
    return path.ends_with(".json") && AssetKind::NameOf(path) == "borders";
}

class Sheet {
public:
    // The first nine characters are cut off without being compared, so the name has to begin with
    // kPrefix. From "ui_atlas_common" the sprite prefix becomes "common@".
    explicit Sheet(const std::string& atlasName)
        : mAtlasName(atlasName), mSpritePrefix(atlasName.substr(AtlasFolder::kPrefix.size()) + "@") {}

    void AddPicture(const AssetFile& file) {
        file.Blame([&] {
            // Names are put into JSON text as they are, so a quote or a backslash would break the
            // string around it.
            if (file.name.find_first_of("\"\\#") != std::string::npos)
                throw Error(R"(a sprite's name has no ", \ or #)");
            if (Find(file.name)) throw Error("another picture is also the sprite " + SpriteName(file.name));
            mEntries.push_back({SpriteName(file.name), Picture::Decode(file.bytes)});
        });
    }

    void SetBorders(const Data& borders) {
        for (const Data& member : borders.Members()) {
            Entry* entry = Find(member.Key());
            if (!entry) member.Fail("there is no such picture");
            const auto border = entry->border = member.As<Vector4>();
            // The order is left, bottom, right, top, so x and z share the width, and y and w the
            // height. A border of 12 on each side needs a picture of at least 24 by 24.
            const bool fits = ToInt(border.x + border.z) <= entry->picture.Width() &&
                              ToInt(border.y + border.w) <= entry->picture.Height();
            if (!fits || std::min({border.x, border.y, border.z, border.w}) < 0)
                member.Fail("it does not fit the picture");
        }
    }

    // In the narrowest sheet that is not higher than wide. False when there is none.
    bool Arrange() {
        // Tallest first, so the first picture of a row sets its height and little space is lost
        // below the others. Equal heights keep the order in which they were added.
        std::ranges::stable_sort(mEntries, std::greater(), &Entry::Height);
        for (mWidth = kNarrowestSheet; mWidth <= Picture::kMaxSide; mWidth *= 2) {
            if (FillRows()) return true;
        }
        return false;
    }

    void WriteTo(FileTree& files) const {
        const std::string sheetName = mAtlasName + "@sheet";
        std::vector<std::string> references;
        for (const Entry& entry : mEntries) {
            const Vector4 border = entry.border;
            // The rectangle leaves the margin out: a 30 by 30 picture placed at 34, 0 gets [36, 2,
            // 30, 30].
            files[entry.spriteName + ".sprite.json"] = Text::ToBytes(
                fmt::format(R"({{"texture": {{"asset": "{}"}}, "rect": [{}, {}, {}, {}], "border": [{}, {}, {}, {}]}})",
                            sheetName, entry.x + kMargin, entry.y + kMargin, entry.picture.Width(),
                            entry.picture.Height(), border.x, border.y, border.z, border.w));
            references.push_back(fmt::format(R"({{"asset": "{}"}})", entry.spriteName));
        }
        files[sheetName + ".png"] = Paint().EncodePng();
        files[mAtlasName + ".object.json"] = Text::ToBytes(
            fmt::format(R"({{"components": [{{"type": "UIAtlas", "atlas": {{"asset": "{}"}}, "sprites": [{}]}}]}})",
                        sheetName, Text::Join(references, ", ")));
    }

private:
    std::string SpriteName(const std::string& name) const {
        return name.starts_with(mSpritePrefix) ? name : mSpritePrefix + name;
    }

    // The pointer leads into mEntries, so it must not be kept across an added picture or the sort.
    Entry* Find(const std::string& name) {
        const auto found = std::ranges::find(mEntries, SpriteName(name), &Entry::spriteName);
        return found == mEntries.end() ? nullptr : &*found;
    }

    // Fills rows from left to right and gives up as soon as the sheet would be higher than wide.
    // Three pictures of 30 by 30 take 34 by 34 each: at width 64 the second starts a row at 34 and
    // ends at 68, which is too high, while at 128 all three fit in one row and the sheet is 128 by
    // 34.
    bool FillRows() {
        int x = 0, y = 0;
        // Starts at 1, so an atlas without pictures still gets a sheet that has some height.
        mHeight = 1;
        for (Entry& entry : mEntries) {
            // mHeight is the lower end of all that is placed so far, so a new row cannot overlap
            // an earlier one.
            if (x + entry.Width() > mWidth) x = 0, y = mHeight;
            entry.x = x;
            entry.y = y;
            x += entry.Width();
            mHeight = std::max(mHeight, y + entry.Height());
            // The width is tested again for a picture that is too wide even at the start of a row.
            if (x > mWidth || mHeight > mWidth) return false;
        }
        return true;
    }

    Picture Paint() const {
        Picture sheet(mWidth, mHeight);
        for (const Entry& entry : mEntries) {
            for (int y = 0; y < entry.Height(); ++y) {
                for (int x = 0; x < entry.Width(); ++x) {
                    // For a picture 30 wide, x - kMargin runs from -2 to 31. The reads outside the
                    // picture are what fill the margin with its edge.
                    sheet.At(entry.x + x, entry.y + y) = entry.picture.At(x - kMargin, y - kMargin);
                }
            }
        }
        return sheet;
    }

    std::string mAtlasName;
    std::string mSpritePrefix;
    std::vector<Entry> mEntries;
    int mWidth = 0;
    int mHeight = 0;
};

}  // namespace

FileTree AtlasFolder::Pack(const std::string& atlasName, const FileTree& files, const std::string& origin) {
    // The game asks for atlases in lower case.
    if (atlasName != Text::Lower(atlasName))
        throw FormatError(origin + atlasName + ": an atlas's name is in lower case");
    Sheet sheet(atlasName);
    FileTree packed;
    for (const auto& [path, content] : files) {
        if (IsPicture(path)) sheet.AddPicture({origin + path, AssetKind::NameOf(path), content});
        if (!IsPicture(path) && !IsBorderList(path)) packed[path] = content;
    }
    // A second pass, because a border list may come before its pictures in the tree, and
    // SetBorders refuses a name that it cannot find.
    for (const auto& [path, content] : files) {
        if (IsBorderList(path)) sheet.SetBorders(Data::Parse(Text::AsText(content), origin + path));
    }
    if (!sheet.Arrange()) {
        throw FormatError(
            fmt::format("{}{}: the pictures need more than {} pixels a side", origin, atlasName, Picture::kMaxSide));
    }
    // Written last, so a generated file replaces a copied one of the same name.
    sheet.WriteTo(packed);
    return packed;
}

}  // namespace Orvik

/*
 * Finds a label's markup with patterns and rewrites it or reports its places. The loops walk the
 * matches from left to right, with `from` marking where uncopied or uncounted text begins and
 * `units` the place reached in 16-bit units.
 */
#include "orvik/ui/widgets/LabelMarkup.h"

#include <fmt/core.h>

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Pattern.h"
#include "platform/runtime/Text.h"

namespace Orvik {

using namespace Runtime;

namespace {

// The one character between two attributes is a space or a no-break space.
const Pattern REGEX_LS_REPLACE(R"(\{(.+?)\})");
// The lazy name stops as soon as the rest fits: in "<quad=face@smile width=1.5/>" the groups are
// "face@smile" and "1.5", and the `.?` takes the space.
const Pattern REGEX_LS("<quad=(.*?).?width=(.*?)/>");
const Pattern REGEX_URL("<u=(.*?).?v=(.*?)>(.*?)</u>");
constexpr const char* D_LS_FORMATION = "<quad={0} width={1}/>";

// Most texts have no markup at all, and need no search.
std::vector<Pattern::Match> Matches(const Pattern& pattern, std::string_view start, std::string_view text) {
    return Text::Contains(text, start) ? pattern.FindAll(text) : std::vector<Pattern::Match>();
}

}  // namespace

std::string LabelMarkup::WrapSprites(std::string_view text, float width) {
    std::string wrapped;
    size_t from = 0;
    for (const Pattern::Match& match : Matches(REGEX_LS_REPLACE, "{", text)) {
        // Skipping leaves `from` alone, so these braces are copied along with the text before the
        // next sprite, or at the end.
        if (!Text::Contains(match.groups[1], "@")) continue;
        wrapped += text.substr(from, match.offset - from);
        wrapped += fmt::format(D_LS_FORMATION, match.groups[1], ToText(width));
        from = match.End();
    }
    return wrapped.append(text.substr(from));
}

std::string LabelMarkup::StripLinks(std::string_view text, std::vector<Link>* links) {
    std::string stripped;
    size_t from = 0;
    int units = 0;
    for (const Pattern::Match& match : Matches(REGEX_URL, "<u=", text)) {
        const std::string_view before = text.substr(from, match.offset - from), linkText = match.groups[3];
        // Places refer to the stripped text. In "Go <u=E_SHOP v=12>shop</u> now" the link gets idx
        // 3 and length 4, and counting resumes at 7.
        const int idx = units + Text::Length16(before), length = Text::Length16(linkText);
        if (links) links->push_back({std::string(match.groups[1]), std::string(match.groups[2]), idx, length});
        stripped.append(before).append(linkText);
        units = idx + length;
        from = match.End();
    }
    return stripped.append(text.substr(from));
}

std::vector<LabelMarkup::SpriteTag> LabelMarkup::FindSprites(std::string_view text) {
    std::vector<SpriteTag> tags;
    size_t from = 0;
    int units = 0;
    for (const Pattern::Match& match : Matches(REGEX_LS, "<quad=", text)) {
        units += Text::Length16(text.substr(from, match.offset - from));
        tags.push_back({std::string(match.groups[1]), units});
        // Not the match's end: the tag stays in the text, so its own characters count towards
        // later places. With a 19-unit tag at 1 and one letter after it, the next tag is at 21.
        from = match.offset;
    }
    return tags;
}

}  // namespace Orvik

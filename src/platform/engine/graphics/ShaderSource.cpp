/*
 * Reads shader text line by line into a ShaderSource. A line whose first word starts with '@' is a
 * directive, which fills in a field, opens a level or pass, or starts a block of GLSL; the lines
 * after such a start are copied unread until the next directive. Directives work on the newest
 * level and pass, so their order in the text matters. Checks of the whole and the sorting of
 * levels wait until the last line is in.
 */
#include "platform/engine/graphics/ShaderSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/runtime/Error.h"

namespace Engine {
namespace {

using Kind = ShaderProperty::Kind;

// Good for one text: Parse moves the result out, and the line count is not reset.
class Parser {
public:
    ShaderSource Parse(std::string_view text) {
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) ReadLine(line);
        CheckComplete();
        // Has to wait until reading is over, because stages go to the last pass of the last level.
        // Details 100, 300, 200 become 300, 200, 100, and equal ones keep the order of the text.
        std::ranges::stable_sort(mSource.levels, std::greater(), &ShaderLevel::detail);
        return std::move(mSource);
    }

private:
    void ReadLine(const std::string& line) {
        ++mLine;
        mWords = std::istringstream(line);
        const std::string first = NextWord();
        // Tested before the code case, so a directive can end a block of GLSL. Inside a block,
        // blank lines and comments are copied too, which keeps the line numbers right.
        if (first.starts_with('@')) {
            ReadDirective(first);
        } else if (mCode) {
            *mCode += line + '\n';
        } else if (!first.empty() && !first.starts_with("//")) {
            Fail("code must follow @vertex, @fragment or @shared");
        }
    }

    void ReadDirective(const std::string& directive) {
        // Besides ending the block, this drops a pointer that would dangle when a new level or
        // pass makes its vector move the strings.
        mCode = nullptr;
        // The name is the rest of the line, so it may contain spaces. Stopping at '\r' keeps a
        // Windows line ending out of it.
        if (directive == "@shader")
            std::getline(mWords >> std::ws, mSource.name, '\r');
        else if (directive == "@queue")
            mSource.queue = Queue(NextWord());
        else if (directive == "@float")
            ReadProperty(Kind::Float, 1);
        else if (directive == "@vector")
            ReadProperty(Kind::Vector, 4);
        else if (directive == "@color")
            ReadProperty(Kind::Color, 4);
        else if (directive == "@texture")
            ReadProperty(Kind::Texture, 0);
        else if (directive == "@level")
            mSource.levels.push_back({Need(ParseInt(NextWord()), "a number")});
        else if (directive == "@pass")
            ReadPass();
        else if (directive == "@shared")
            BeginCode(mSource.shared);
        else if (directive == "@vertex")
            BeginCode(CurrentPass().vertex);
        else if (directive == "@fragment")
            BeginCode(CurrentPass().fragment);
        else
            Fail("unknown directive " + directive);

        // Each branch takes just the words it needs, so whatever is left is a mistake: "@queue
        // opaque 5" fails with "unexpected 5".
        if (const std::string extra = NextWord(); !extra.empty()) Fail("unexpected " + extra);
    }

    void ReadProperty(Kind kind, int numbers) {
        // The name is taken from the line before the numbers. A texture reads no numbers and gets
        // scale 1 and offset 0.
        ShaderProperty property{NextWord(), kind, kind == Kind::Texture ? Vector4(1, 1, 0, 0) : Vector4()};
        if (property.name.empty()) Fail("expected a name");
        for (int i = 0; i < numbers; ++i) property.value[i] = Need(ParseFloat(NextWord()), "a number");
        mSource.properties.push_back(std::move(property));
    }

    void ReadPass() {
        // A shader without @level gets a single level of detail 0.
        if (mSource.levels.empty()) mSource.levels.emplace_back();
        ShaderPass& pass = mSource.levels.back().passes.emplace_back();
        for (std::string option; mWords >> option;) {
            // Without a '=', sign is npos and sign + 1 wraps to 0, so key and value are both the
            // whole word. A bare "cull" is therefore refused as a value.
            const size_t sign = option.find('=');
            SetOption(pass, option.substr(0, sign), option.substr(sign + 1));
        }
    }

    void SetOption(ShaderPass& pass, const std::string& key, const std::string& value) {
        if (key == "blend")
            Choose(pass.blend, value, {"off", "alpha", "premultiplied", "additive", "multiply"});
        else if (key == "cull")
            Choose(pass.cull, value, {"off", "back", "front"});
        else if (key == "depthTest")
            Choose(pass.depthTest, value, {"off", "nearer", "farther"});
        else if (key == "depthWrite")
            Choose(pass.depthWrite, value, {"off", "on"});
        else if (key == "colorWrite")
            Choose(pass.colorWrite, value, {"off", "on"});
        else if (key == "queue")
            pass.queue = Queue(value);
        else
            Fail("unknown pass option " + key);
    }

    // The choices stand in the order of T's values.
    template <class T>
    void Choose(T& option, std::string_view word, std::initializer_list<std::string_view> choices) const {
        const auto found = std::ranges::find(choices, word);
        if (found == choices.end()) Fail(fmt::format("expected one of {}", fmt::join(choices, ", ")));
        // "front" is third in the list for cull, so index 2 becomes Cull::Front. For a bool, "off"
        // gives 0 and "on" gives 1.
        option = static_cast<T>(found - choices.begin());
    }

    int Queue(std::string_view word) const {
        if (word == "background") return RenderQueue::kBackground;
        if (word == "opaque") return RenderQueue::kOpaque;
        if (word == "transparent") return RenderQueue::kTransparent;
        if (word == "overlay") return RenderQueue::kOverlay;
        // Numbers allow places between the named queues, such as 2600.
        return Need(ParseInt(word), "background, opaque, transparent, overlay or a number");
    }

    void BeginCode(std::string& code) {
        // So that the compiler's messages count the file's lines.
        code += fmt::format("#line {}\n", mLine + 1);
        mCode = &code;
    }

    ShaderPass& CurrentPass() {
        // Looks at the last level alone, so a stage straight after @level fails instead of landing
        // in the previous level's pass.
        if (mSource.levels.empty() || mSource.levels.back().passes.empty()) Fail("a stage must follow @pass");
        return mSource.levels.back().passes.back();
    }

    // Runs after the last line, so its messages carry that line's number.
    void CheckComplete() const {
        if (mSource.name.empty()) Fail("the shader has no @shader name");
        if (mSource.levels.empty()) Fail("the shader has no @pass");
        for (const ShaderLevel& level : mSource.levels) {
            if (level.passes.empty()) Fail("a level has no @pass");
            for (const ShaderPass& pass : level.passes) {
                // BeginCode writes a #line at once, so this is empty only if the pass had no
                // @fragment at all.
                if (pass.fragment.empty()) Fail("a pass has no @fragment");
            }
        }
    }

    std::string NextWord() {
        std::string word;
        mWords >> word;
        return word;
    }

    template <class T>
    T Need(std::optional<T> value, const std::string& expected) const {
        if (!value) Fail("expected " + expected);
        return *value;
    }

    [[noreturn]] void Fail(const std::string& fault) const {
        throw FormatError(fmt::format("line {}: {}", mLine, fault));
    }

    ShaderSource mSource;
    std::istringstream mWords;
    // The string in mSource that takes the lines of code, or null outside a block.
    std::string* mCode = nullptr;
    int mLine = 0;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    return Parser().Parse(text);
}

}  // namespace Engine

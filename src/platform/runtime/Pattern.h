#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace Runtime {

// A regular expression that takes time in proportion to the text, whatever the text. A dot also matches a line
// break. Any thread may use it.
class Pattern {
public:
    // It points into the text that was searched. Offsets count bytes.
    struct Match {
        size_t offset = 0;
        // The whole match first. A group that took no part is empty.
        std::vector<std::string_view> groups;

        std::string_view Whole() const { return groups[0]; }
        size_t End() const { return offset + Whole().size(); }
    };

    // Throws FormatError.
    explicit Pattern(std::string_view expression);

    std::optional<Match> Find(std::string_view text, size_t from = 0) const;
    // From left to right, without overlaps.
    std::vector<Match> FindAll(std::string_view text) const;
    // Every match; `replacement` is taken as it stands.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    std::shared_ptr<const re2::RE2> mCompiled;
};

}  // namespace Runtime

/*
 * Wraps a compiled RE2 expression and builds each search on Find. FindAll calls it again from the
 * end of the last match, and Replace joins the text between those matches. Matches are views, so
 * the searched text must outlive them.
 */
#include "platform/runtime/Pattern.h"

#include <fmt/core.h>
#include <re2/re2.h>

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"

namespace Runtime {

Pattern::Pattern(std::string_view expression) {
    RE2::Options options;
    options.set_dot_nl(true);
    options.set_log_errors(false);
    mCompiled = std::make_shared<RE2>(expression, options);
    if (!mCompiled->ok()) throw FormatError(fmt::format("Bad pattern \"{}\": {}", expression, mCompiled->error()));
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text, size_t from) const {
    // NumberOfCapturingGroups leaves out the whole match, which takes the extra first place.
    const int count = mCompiled->NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> pieces(count);
    if (!mCompiled->Match(text, from, text.size(), RE2::UNANCHORED, pieces.data(), count)) return std::nullopt;
    Match match{.offset = static_cast<size_t>(pieces[0].data() - text.data())};
    for (const re2::StringPiece& piece : pieces) match.groups.emplace_back(piece.data(), piece.size());
    return match;
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    size_t from = 0;
    while (auto match = Find(text, from)) {
        from = match->End();
        if (!matches.emplace_back(std::move(*match)).Whole().empty()) continue;
        // An empty match would be found again at the same place, so the search steps over one
        // character. At the end there is none to step over, and NextCodePoint needs an offset
        // inside the text. "a*" on "ba" gives "", "a" and "".
        if (from == text.size()) break;
        Text::NextCodePoint(text, from);
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    std::string replaced;
    size_t from = 0;
    for (const Match& match : FindAll(text)) {
        replaced.append(text.substr(from, match.offset - from)).append(replacement);
        from = match.End();
    }
    return replaced.append(text.substr(from));
}

}  // namespace Runtime

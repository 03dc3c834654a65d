/*
 * Matches a pattern by recursive backtracking straight over its text, with no compiling step. A
 * 1-based start becomes an offset, and each offset from there is tried in turn. At each step the
 * pattern character at pi picks a handler, which matches its own piece and then calls match for
 * the rest, so a returned end means the whole remaining pattern fitted. kNoMatch means this way
 * failed and another may be tried, while a filled error_ ends the search. The handlers share
 * captures_, and undo their change to it when the rest fails.
 */
#include "Classes/TextPattern.hpp"

#include <cctype>
#include <cstring>
#include <vector>

namespace Classes {
namespace {

constexpr std::size_t kNoMatch = std::string_view::npos;
// Both marks go in Capture::length and are negative, so they can't be confused with a real length,
// which is 0 or more.
constexpr long kUnclosed = -1;
constexpr long kPosition = -2;
// Calls of match nest until the pattern ends, one level for each item, so 199 plain characters use
// all 200 levels and a 200th that matches is refused.
constexpr int kMaxDepth = 200;

bool inClass(unsigned char c, unsigned char cls) {
    bool yes;
    switch (std::tolower(cls)) {
        case 'a': yes = std::isalpha(c); break;
        case 'c': yes = std::iscntrl(c); break;
        case 'd': yes = std::isdigit(c); break;
        case 'g': yes = std::isgraph(c); break;
        case 'l': yes = std::islower(c); break;
        case 'p': yes = std::ispunct(c); break;
        case 's': yes = std::isspace(c); break;
        case 'u': yes = std::isupper(c); break;
        case 'w': yes = std::isalnum(c); break;
        case 'x': yes = std::isxdigit(c); break;
        // Returns before the complement below, so "%." compares with '.' alone.
        default: return cls == c;  // an escaped character stands for itself
    }
    return std::isupper(cls) ? !yes : yes;
}

class Matcher {
public:
    Matcher(std::string_view text, std::string_view pattern) : s_(text), p_(pattern) {}

    // Offsets run up to and including the text's size so that an empty match at the end is found:
    // "$" on "abc" matches at si 3 and gives first 4, last 3. With '^' only the starting offset is
    // tried, so the anchor holds at the search's start, not at the text's first character.
    PatternResult find(std::size_t from) {
        PatternResult result;
        const bool anchored = !p_.empty() && p_[0] == '^';
        const std::size_t pStart = anchored ? 1 : 0;
        for (std::size_t si = from; si <= s_.size(); ++si) {
            captures_.clear();
            depth_ = 0;
            const std::size_t end = match(si, pStart);
            // Tested before end, because a malformed pattern also comes back as kNoMatch and would
            // otherwise be tried at the next offset.
            if (!error_.empty()) break;
            if (end != kNoMatch) {
                if (hasUnclosedCapture()) { error_ = "unfinished capture"; break; }
                // The 0-based end just past the match equals the 1-based last character: "ab" in
                // "xab" has si 1 and end 3, giving 2 to 3.
                result.match = PatternMatch{static_cast<int>(si) + 1, static_cast<int>(end)};
                break;
            }
            if (anchored) break;
        }
        if (!error_.empty()) result = PatternResult{std::nullopt, error_};
        return result;
    }

private:
    struct Capture { std::size_t start; long length; };

    // Keeps the first reason only. Callers use it on the left of a comma and return their own
    // value.
    bool failed(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    bool hasUnclosedCapture() const {
        for (const Capture& c : captures_)
            if (c.length == kUnclosed) return true;
        return false;
    }

    // Index just past the single-character class that starts at pi.
    std::size_t classEnd(std::size_t pi) {
        if (p_[pi] == '%') {
            if (pi + 1 >= p_.size()) return failed("pattern ends with '%'"), p_.size();
            return pi + 2;
        }
        if (p_[pi] != '[') return pi + 1;
        std::size_t q = pi + 1;
        if (q < p_.size() && p_[q] == '^') ++q;
        // One character is read before ']' is looked for, so "[]a]" is a set of ']' and 'a' and
        // gives pi + 4. Running off the end goes round once more to report the error.
        do {  // the first character of a set may be ']'
            if (q >= p_.size()) return failed("missing ']'"), p_.size();
            // Skips the character after '%', so that "%]" doesn't close the set.
            if (p_[q++] == '%' && q < p_.size()) ++q;
        } while (q >= p_.size() || p_[q] != ']');
        return q + 1;
    }

    // Whether c is in the set p_[open..close] (open at '[', close at ']').
    bool inSet(unsigned char c, std::size_t open, std::size_t close) const {
        std::size_t q = open + 1;
        bool negate = false;
        if (p_[q] == '^') { negate = true; ++q; }
        for (; q < close; ++q) {
            if (p_[q] == '%' && q + 1 < close) {
                if (inClass(c, p_[++q])) return !negate;
            } else if (q + 2 < close && p_[q + 1] == '-') {
                if (static_cast<unsigned char>(p_[q]) <= c && c <= static_cast<unsigned char>(p_[q + 2])) return !negate;
                q += 2;
            } else if (static_cast<unsigned char>(p_[q]) == c) {
                return !negate;
            }
        }
        return negate;
    }

    // Needs an ep that classEnd gave without error: p_[pi + 1] then exists and ep - 1 is the set's
    // ']'. False at the text's end, which also stops the repeats.
    bool singleMatch(std::size_t si, std::size_t pi, std::size_t ep) const {
        if (si >= s_.size()) return false;
        const auto c = static_cast<unsigned char>(s_[si]);
        switch (p_[pi]) {
            case '.': return true;
            case '%': return inClass(c, p_[pi + 1]);
            case '[': return inSet(c, pi, ep - 1);
            default: return static_cast<unsigned char>(p_[pi]) == c;
        }
    }

    std::size_t match(std::size_t si, std::size_t pi) {
        if (++depth_ > kMaxDepth) return failed("pattern too complex"), kNoMatch;
        const std::size_t end = matchHere(si, pi);
        --depth_;
        return end;
    }

    std::size_t matchHere(std::size_t si, std::size_t pi) {
        if (pi >= p_.size()) return si;
        switch (p_[pi]) {
            case '(':
                if (pi + 1 < p_.size() && p_[pi + 1] == ')') return startCapture(si, pi + 2, kPosition);
                return startCapture(si, pi + 1, kUnclosed);
            case ')': return endCapture(si, pi + 1);
            case '$':
                // Only a '$' at the pattern's end is an anchor; elsewhere it is matched as a plain
                // character.
                if (pi + 1 == p_.size()) return si == s_.size() ? si : kNoMatch;
                break;
            case '%':
                if (pi + 1 < p_.size()) {
                    const char next = p_[pi + 1];
                    if (next == 'b') return matchBalance(si, pi + 2);
                    if (next == 'f') return matchFrontier(si, pi + 2);
                    if (std::isdigit(static_cast<unsigned char>(next))) return matchCapture(si, pi + 1);
                }
                break;
            default: break;
        }
        return matchItem(si, pi);
    }

    // A single class with its optional repeat.
    std::size_t matchItem(std::size_t si, std::size_t pi) {
        const std::size_t ep = classEnd(pi);
        if (!error_.empty()) return kNoMatch;
        const bool here = singleMatch(si, pi, ep);
        const char repeat = ep < p_.size() ? p_[ep] : '\0';
        switch (repeat) {
            case '?': {
                if (here) {
                    const std::size_t end = match(si + 1, ep + 1);
                    if (end != kNoMatch) return end;
                }
                return match(si, ep + 1);
            }
            case '+': return here ? longest(si + 1, pi, ep) : kNoMatch;
            case '*': return longest(si, pi, ep);
            case '-': return shortest(si, pi, ep);
            default: return here ? match(si + 1, ep) : kNoMatch;
        }
    }

    // Takes as many as it can, then gives them back one by one. "a*ab" on "aaab" counts 3, fails
    // with "ab" at offset 3 and succeeds at 2.
    std::size_t longest(std::size_t si, std::size_t pi, std::size_t ep) {
        std::size_t count = 0;
        while (singleMatch(si + count, pi, ep)) ++count;
        // The test comes before the decrement, so k runs from count down to 0 without the unsigned
        // value wrapping inside the loop.
        for (std::size_t k = count + 1; k-- > 0;) {
            const std::size_t end = match(si + k, ep + 1);
            if (end != kNoMatch || !error_.empty()) return end;
        }
        return kNoMatch;
    }

    // Tries the rest first and takes one more character only when that fails.
    std::size_t shortest(std::size_t si, std::size_t pi, std::size_t ep) {
        for (;;) {
            const std::size_t end = match(si, ep + 1);
            if (end != kNoMatch || !error_.empty()) return end;
            if (!singleMatch(si, pi, ep)) return kNoMatch;
            ++si;
        }
    }

    // Captures are stored in the order they open, which is how %1 to %9 number them.
    std::size_t startCapture(std::size_t si, std::size_t pi, long what) {
        captures_.push_back({si, what});
        const std::size_t end = match(si, pi);
        if (end == kNoMatch) captures_.pop_back();
        return end;
    }

    // Closes the latest capture still open, so in "(a(b))" the first ')' ends the inner one. It is
    // opened again on failure, for the next attempt to close elsewhere.
    std::size_t endCapture(std::size_t si, std::size_t pi) {
        int open = -1;
        for (int i = static_cast<int>(captures_.size()) - 1; i >= 0; --i)
            if (captures_[i].length == kUnclosed) { open = i; break; }
        if (open < 0) return failed("invalid pattern capture"), kNoMatch;
        captures_[open].length = static_cast<long>(si - captures_[open].start);
        const std::size_t end = match(si, pi);
        if (end == kNoMatch) captures_[open].length = kUnclosed;
        return end;
    }

    std::size_t matchBalance(std::size_t si, std::size_t pi) {
        if (pi + 1 >= p_.size()) return failed("missing arguments to '%b'"), kNoMatch;
        const char open = p_[pi], close = p_[pi + 1];
        if (si >= s_.size() || s_[si] != open) return kNoMatch;
        int depth = 1;
        for (std::size_t i = si + 1; i < s_.size(); ++i) {
            // The closing character is tested first, so equal delimiters end at the next one.
            // "%b()" on "(a(b))" counts 1, 2, 1, 0 and goes on at offset 6.
            if (s_[i] == close) {
                if (--depth == 0) return match(i + 1, pi + 2);
            } else if (s_[i] == open) {
                ++depth;
            }
        }
        return kNoMatch;
    }

    std::size_t matchFrontier(std::size_t si, std::size_t pi) {
        if (pi >= p_.size() || p_[pi] != '[') return failed("missing '[' after '%f' in pattern"), kNoMatch;
        const std::size_t ep = classEnd(pi);
        if (!error_.empty()) return kNoMatch;
        // Both ends of the text count as '\0', so a frontier can lie there. Nothing is consumed:
        // the rest goes on at si.
        const auto before = static_cast<unsigned char>(si == 0 ? '\0' : s_[si - 1]);
        const auto at = static_cast<unsigned char>(si < s_.size() ? s_[si] : '\0');
        if (!inSet(before, pi, ep - 1) && inSet(at, pi, ep - 1)) return match(si, ep);
        return kNoMatch;
    }

    std::size_t matchCapture(std::size_t si, std::size_t pi) {
        // "%1" is index 0; "%0" gives -1 and is refused.
        const int index = p_[pi] - '1';
        if (index < 0 || index >= static_cast<int>(captures_.size()) || captures_[index].length == kUnclosed)
            return failed("invalid capture index"), kNoMatch;
        const Capture& c = captures_[index];
        // A position capture has no text, so referring to it matches the empty string.
        const std::size_t length = c.length == kPosition ? 0 : static_cast<std::size_t>(c.length);
        if (s_.size() - si < length || s_.substr(c.start, length) != s_.substr(si, length)) return kNoMatch;
        return match(si + length, pi + 1);
    }

    // Views only: the caller's text and pattern must outlive the matcher.
    std::string_view s_, p_;
    std::vector<Capture> captures_;
    std::string error_;
    int depth_ = 0;
};

}  // namespace

PatternResult findPattern(std::string_view text, std::string_view pattern, long long start) {
    const auto size = static_cast<long long>(text.size());
    // In a text of 5, -1 becomes 5 and -5 becomes 1; -9 becomes -3, which is then raised to 1.
    if (start < 0) start = size + start + 1;
    if (start < 1) start = 1;
    // size + 1 is still allowed, for an empty match at the end. Beyond it the pattern isn't
    // examined, so no error is reported.
    if (start > size + 1) return {};
    return Matcher(text, pattern).find(static_cast<std::size_t>(start - 1));
}

}  // namespace Classes

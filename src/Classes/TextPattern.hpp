#pragma once
// Search patterns over text, as the helper table's `strpos` takes them: "." any character;
// %a %c %d %g %l %p %s %u %w %x character classes (capitals: their complement); %<other> that
// character itself; [set] and [^set] with ranges and classes; the repeats * + (longest) and -
// (shortest) and ? (optional); ^ and $ as anchors at the ends of the pattern; ( ) captures and
// () positions; %1..%9 the text of a capture again; %bxy a balanced run from x to y; %f[set] the
// frontier where the previous character is outside the set and the next one inside.
#include <optional>
#include <string>
#include <string_view>

namespace Classes {

struct PatternMatch {
    int first = 0;  // 1-based position of the first character matched
    int last = 0;   // 1-based position of the last one (first - 1 for an empty match)
};

struct PatternResult {
    std::optional<PatternMatch> match;
    std::string error;  // why the pattern is malformed; empty when it is well formed
};

// The first match of `pattern` in `text` at or after the 1-based `start`; a negative start
// counts from the end.
PatternResult findPattern(std::string_view text, std::string_view pattern, long long start = 1);

}  // namespace Classes

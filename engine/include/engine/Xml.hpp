#pragma once
// XML files read into a plain tree of elements. The reader resolves no external entity and
// reads no document type definition (a DOCTYPE is skipped), so a file can name nothing but
// itself. A missing, malformed or too deeply nested file gives nothing and one log line.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::string text;                  // the character data directly inside it, joined
    std::vector<XmlElement> children;  // its child elements, in document order
};

// Elements nest at most this deep; a deeper file is refused (building the tree costs stack).
constexpr int kXmlDeepestNesting = 256;
// A file larger than this is refused unread.
constexpr std::size_t kXmlLargestFile = 16u << 20;

// The document's root element.
std::optional<XmlElement> readXmlFile(const std::string& path);
// The same from text in memory; `what` names it in the log line.
std::optional<XmlElement> parseXml(const std::string& text, const std::string& what);

}  // namespace engine

/*
 * Turns XML text into a tree of XmlElement holding names, text and child elements; attributes are
 * not copied. readXmlFile reads a file up to a size limit and hands it to parseXml, which lets
 * pugixml parse it and convert copy the nodes. A failure logs one line and returns nothing.
 */
#include "engine/Xml.hpp"

#include <pugixml.hpp>

#include "engine/Log.hpp"
#include "engine/Storage.hpp"

namespace engine {
namespace {

// Escapes and CDATA are read; the document type, processing instructions and comments are not.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol;

bool convert(const pugi::xml_node& node, XmlElement& out, int depth) {
    // Bounds the recursion. The root is depth 0, so the limit counts the levels below it.
    if (depth > kXmlDeepestNesting) return false;
    out.name = node.name();
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Text on both sides of a child is joined: x, a child element, then y gives "xy".
            out.text += child.value();
        } else if (child.type() == pugi::node_element) {
            out.children.emplace_back();
            // The recursion adds only to the new child's own list, so the reference to it stays
            // good.
            if (!convert(child, out.children.back(), depth + 1)) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<XmlElement> parseXml(const std::string& text, const std::string& what) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), kParseOptions);
    if (!parsed) {
        logLine("xml: " + what + " is unreadable: " + parsed.description() + " at byte " +
                std::to_string(parsed.offset));
        return std::nullopt;
    }
    int roots = 0;
    for (const pugi::xml_node& top : doc.children()) roots += top.type() == pugi::node_element;
    // pugixml accepts several elements at the top level, so the single root is checked here.
    if (roots != 1) {
        logLine("xml: " + what + " is unreadable: " + (roots ? "more than one root element" : "no root element"));
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();
    XmlElement tree;
    if (!convert(root, tree, 0)) {
        logLine("xml: " + what + " is unreadable: elements nest deeper than " + std::to_string(kXmlDeepestNesting));
        return std::nullopt;
    }
    return tree;
}

std::optional<XmlElement> readXmlFile(const std::string& path) {
    bool more = false;
    std::string whyNot;
    const std::optional<std::string> text = readFilePrefix(path, kXmlLargestFile, more, whyNot);
    if (!text) {
        logLine("xml: cannot read " + path + ": " + whyNot);
        return std::nullopt;
    }
    if (more) {
        logLine("xml: " + path + " is unreadable: larger than " + std::to_string(kXmlLargestFile) + " bytes");
        return std::nullopt;
    }
    return parseXml(*text, path);
}

}  // namespace engine

// Parses with pugixml and copies its elements into the light tree that the game reads.
#include "core/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

// The talk tables name elements after skill ids ("<28>"), which XML does not let a name begin with. Such names are
// parsed with this before them, which neither UTF-8 nor code page 949 text holds, and lose it again when copied.
constexpr std::string_view kDigitNameMark = "\xC0\x80";

// Comments, character data, declarations and instructions pass as they are.
constexpr std::pair<std::string_view, std::string_view> kUnnamedMarkup[] = {
    {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}, {"<!", ">"}};

std::string MarkDigitNames(std::string_view text)
{
    std::string marked;
    marked.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t open = std::min(text.find('<', at), text.size());
        marked.append(text.substr(at, open - at));
        const std::string_view markup = text.substr(open);
        const auto* unnamed =
            std::ranges::find_if(kUnnamedMarkup, [&](const auto& kind) { return markup.starts_with(kind.first); });
        size_t length = markup.starts_with("</") ? 2 : std::min<size_t>(1, markup.size());
        const bool isNamed = unnamed == std::end(kUnnamedMarkup);
        if (!isNamed) {
            const size_t end = markup.find(unnamed->second, unnamed->first.size());
            length = end == markup.npos ? markup.size() : end + unnamed->second.size();
        }
        marked.append(markup.substr(0, length));
        if (isNamed && length < markup.size() && markup[length] >= '0' && markup[length] <= '9')
            marked.append(kDigitNameMark);
        at = open + length;
    }
    return marked;
}

} // namespace

struct XmlTreeBuilder {
    // Copying and destroying recurse, so a file may not choose how deep.
    static constexpr int kMaxDepth = 64;

    static bool Copy(const pugi::xml_node& source, CXmlNode& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        bool whole = true;
        node.m_name = source.name();
        if (node.m_name.starts_with(kDigitNameMark))
            node.m_name.erase(0, kDigitNameMark.size());
        for (const pugi::xml_node& child : source.children()) {
            if (child.type() == pugi::node_element)
                whole &= Copy(child, node.m_children.emplace_back(), depth + 1);
            else
                node.m_text += child.value();
        }
        for (size_t index = 1; index < node.m_children.size(); ++index)
            node.m_children[index - 1].m_next = &node.m_children[index];
        return whole;
    }
};

bool CXmlNode::Parse(std::string_view text)
{
    // Told that the bytes are UTF-8 already, the parser leaves them alone whatever the declaration says.
    pugi::xml_document document;
    const std::string marked = MarkDigitNames(text);
    const pugi::xml_parse_result result = document.load_buffer(
        marked.data(), marked.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    *this = {};
    return XmlTreeBuilder::Copy(document, *this, 0) && result;
}

const CXmlNode* CXmlNode::FindFrom(const CXmlNode* first, std::string_view name)
{
    while (first && first->m_name != name)
        first = first->m_next;
    return first;
}

const CXmlNode* CXmlNode::FindChild(std::string_view name) const
{
    return m_children.empty() ? nullptr : FindFrom(&m_children.front(), name);
}

const CXmlNode* CXmlNode::FindNextSibling(std::string_view name) const
{
    return FindFrom(m_next, name);
}

std::vector<const CXmlNode*> CXmlNode::FindChildren(std::string_view name) const
{
    std::vector<const CXmlNode*> found;
    for (const CXmlNode* child = FindChild(name); child; child = child->FindNextSibling(name))
        found.push_back(child);
    return found;
}

// Parses with pugixml and copies its elements into the light tree that the game reads.
#include "core/Xml.h"

#include <pugixml.hpp>

struct XmlTreeBuilder {
    // Copying and destroying recurse, so a file may not choose how deep.
    static constexpr int kMaxDepth = 64;

    static bool Copy(const pugi::xml_node& source, CXmlNode& node, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        bool whole = true;
        node.m_name = source.name();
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
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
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

// A read-only XML element tree. Names and texts stay bytes of the file's own code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CXmlNode {
public:
    CXmlNode() = default;
    CXmlNode(CXmlNode&&) = default;
    CXmlNode& operator=(CXmlNode&&) = default;

    // Makes this node the document, whose children are the top elements. An empty text is an empty document. For a
    // malformed one the answer is false and the elements before the fault are kept.
    bool Parse(std::string_view text);

    const CXmlNode* FindChild(std::string_view name) const;
    const CXmlNode* FindNextSibling(std::string_view name) const;
    // Every child of that name, in order.
    std::vector<const CXmlNode*> FindChildren(std::string_view name) const;

    const std::string& GetName() const { return m_name; }
    // The element's own text, without that of its children.
    const std::string& GetText() const { return m_text; }

private:
    friend struct XmlTreeBuilder;

    static const CXmlNode* FindFrom(const CXmlNode* first, std::string_view name);

    std::string m_name;
    std::string m_text;
    std::vector<CXmlNode> m_children;
    const CXmlNode* m_next = nullptr;
};

// XML data files read as documents.
#include "base/XmlDocument.h"

#include <libxml/parser.h>

#include <climits>

namespace {

// No network, and no entity substitution: entity references stay references and their text is left out.
constexpr int kXmlOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Walks the tree depth-first, so text comes out in document order: <a>x<b>y</b>z</a> gives "xyz".
// Comments and entity references match neither branch and add nothing.
void AppendText(xmlNodePtr node, std::string& text)
{
    for (xmlNodePtr child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content) text += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            AppendText(child, text);
        }
    }
}

} // namespace

xmlDocPtr ParseXml(std::string_view bytes, const std::string& name)
{
    // xmlReadMemory takes its size as an int, so a longer view has to be refused before the cast
    // below narrows it.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    // The caller owns the returned document and releases it with xmlFreeDoc.
    return xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), name.c_str(), nullptr, kXmlOptions);
}

bool IsElement(xmlNodePtr node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

std::string Attribute(xmlNodePtr node, const char* name)
{
    std::string text;
    xmlAttrPtr attribute = xmlHasProp(node, reinterpret_cast<const xmlChar*>(name));
    // xmlHasProp can also return a default declared in the DTD, which is a declaration node of
    // another layout; it counts as absent here.
    if (!attribute || attribute->type != XML_ATTRIBUTE_NODE) return text;
    for (xmlNodePtr child = attribute->children; child; child = child->next)
        if (child->type == XML_TEXT_NODE && child->content) text += reinterpret_cast<const char*>(child->content);
    return text;
}

std::string ElementText(xmlNodePtr node)
{
    std::string text;
    AppendText(node, text);
    return text;
}

// XML data files of the game (the language file, the language list, incident files) read as documents with
// no network access and no entity substitution, and the few reads their loaders make of elements.
#pragma once
#include <libxml/tree.h>

#include <string>
#include <string_view>

// Parses the bytes; null when they are not well-formed XML. Entity references stay references, so their text
// is left out of every read below.
xmlDocPtr ParseXml(std::string_view bytes, const std::string& name);
// True for an element node of that exact name.
bool IsElement(xmlNodePtr node, const char* name);
// The attribute's own text; "" when the element has no such attribute.
std::string Attribute(xmlNodePtr node, const char* name);
// The text of the element and of its child elements, in document order.
std::string ElementText(xmlNodePtr node);

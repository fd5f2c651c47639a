#pragma once
// Carries an older save into the current template: the template's structure decides what
// survives, and the earliest layout's role and rope names map onto ids.
#include <pugixml.hpp>

namespace vs {

// Copies old into fresh (CopyXMLNode on the roots), then Adjustment.
void CoverXML(const pugi::xml_document& old, pugi::xml_document& fresh);
// Recursive copy driven by the template node's structure.
void CopyXMLNode(const pugi::xml_node& oldNode, pugi::xml_node newNode);
// Values of the attributes both nodes have.
void CopyAttribute(const pugi::xml_node& oldNode, pugi::xml_node newNode);
// Selects the default role and rope and maps owned role and rope names onto their ids.
void Adjustment(const pugi::xml_document& old, pugi::xml_document& fresh);

}  // namespace vs

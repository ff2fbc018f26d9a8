/*
 * Finds, reads and creates elements in the Xerces DOM, converting between UTF-8 text and XMLCh at
 * the border. Searches below a node accept null and then find nothing, so lookups can be chained
 * without a check after each. The typed getters go through findValue, and their counterparts
 * through appendElementAndStringValue. Nodes belong to their document, so the pointers handed out
 * are good only as long as it lives.
 */
#include "ValueTypes.h"
#include "XmlText.h"

#include <korvex/ReaderWriter.h>

#include <xercesc/dom/DOM.hpp>

namespace korvex::ReaderWriter {

namespace {

bool isElement(const DOMNode* node) {
    return node && node->getNodeType() == DOMNode::ELEMENT_NODE;
}

/// Compares without transcoding: the names that the program asks for are ASCII.
bool isElementNamed(const DOMNode* node, std::string_view name) {
    if (!isElement(node))
        return false;
    const XMLCh* unit = node->getNodeName();
    for (const char letter : name)
        if (*unit == 0 || *unit++ != static_cast<unsigned char>(letter))
            return false;
    // Without this, asking for Pos would also match Position.
    return *unit == 0;
}

DOMNode* firstChild(const DOMNode* node) {
    return node ? node->getFirstChild() : nullptr;
}

/// The node behind `node` in document order, as long as that lies below `top`.
DOMNode* following(const DOMNode* node, const DOMNode* top) {
    if (DOMNode* child = node->getFirstChild())
        return child;
    // With `top` holding B and D, the step from B's last leaf climbs to B and goes on to D.
    for (; node != top; node = node->getParentNode())
        if (DOMNode* sibling = node->getNextSibling())
            return sibling;
    return nullptr;
}

} // namespace

DOMNode* findNodeByName(const DOMNode* parent, std::string_view name) {
    DOMNode* child = firstChild(parent);
    while (child && !isElementNamed(child, name))
        child = child->getNextSibling();
    return child;
}

std::vector<DOMNode*> childElements(const DOMNode* parent, std::string_view name) {
    std::vector<DOMNode*> found;
    for (DOMNode* child = firstChild(parent); child; child = child->getNextSibling())
        if (name.empty() ? isElement(child) : isElementNamed(child, name))
            found.push_back(child);
    return found;
}

std::vector<DOMNode*> descendantElements(const DOMNode* parent, std::string_view name) {
    std::vector<DOMNode*> found;
    for (DOMNode* node = firstChild(parent); node; node = following(node, parent))
        if (isElementNamed(node, name))
            found.push_back(node);
    return found;
}

std::vector<DOMNode*> documentElements(const XmlDocument& document, std::string_view name) {
    // Starts at the document node, since the search leaves out its own start and would miss the
    // root.
    return descendantElements(document.root()->getParentNode(), name);
}

std::string getNodeName(const DOMNode* node) {
    return node ? toUtf8(node->getNodeName()) : std::string();
}

std::optional<std::string> getAttribute(const DOMNode* element, std::string_view name) {
    if (!isElement(element))
        return std::nullopt;
    // Xerces' own getAttribute returns an empty string for a missing attribute too; the attribute
    // node tells the two apart.
    const auto* attribute = static_cast<const xercesc::DOMElement*>(element)->getAttributeNode(toXmlText(name).c_str());
    return attribute ? std::optional(toUtf8(attribute->getValue())) : std::nullopt;
}

// The cast is unchecked: `element` has to be an element and not null.
void setAttribute(DOMNode* element, std::string_view name, std::string_view value) {
    static_cast<xercesc::DOMElement*>(element)->setAttribute(toXmlText(name).c_str(), toXmlText(value).c_str());
}

DOMNode* createElement(DOMDocument* document, std::string_view name) {
    try {
        // Xerces throws if the name breaks the XML rules; callers then see the same XmlError as
        // for reading.
        return document->createElement(toXmlText(name).c_str());
    } catch (const xercesc::DOMException&) {
        throw XmlError('"' + std::string(name) + "\" is no name for an XML element");
    }
}

// A document node has no owner document, so `parent` has to be a node inside a document.
DOMNode* appendElement(DOMNode* parent, std::string_view name) {
    return parent->appendChild(createElement(parent->getOwnerDocument(), name));
}

template <class Value>
std::optional<Value> findValue(const DOMNode* node, std::string_view name) {
    const DOMNode* element = findNodeByName(node, name);
    // A child goes first, but the node itself will do, so callers may pass the parent or the
    // element.
    if (!element && isElementNamed(node, name))
        element = node;
    if (!element)
        return std::nullopt;
    std::string text;
    // A comment between 1 and 2 splits the text into two nodes, and joining them gives 12. Text of
    // nested elements is left out.
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        if (child->getNodeType() == DOMNode::TEXT_NODE || child->getNodeType() == DOMNode::CDATA_SECTION_NODE)
            appendUtf8(text, child->getNodeValue());
    return fromText<Value>(text);
}

// The template is defined here, so other code can link only against the types instantiated here.
#define KORVEX_INSTANTIATE(Value) template std::optional<Value> findValue(const DOMNode*, std::string_view);
KORVEX_FOR_VALUE_TYPES(KORVEX_INSTANTIATE)

std::string getStringValue(const DOMNode* node, std::string_view name, const std::string& otherwise) {
    return findValue<std::string>(node, name).value_or(otherwise);
}

void appendElementAndStringValue(DOMNode* parent, std::string_view name, std::string_view value) {
    appendElement(parent, name)->appendChild(parent->getOwnerDocument()->createTextNode(toXmlText(value).c_str()));
}

// The getters return `otherwise` for an element that is missing and also for one whose text cannot
// be read.
#define KORVEX_DEFINE_VALUE(Name, Type, Parameter)                                                                     \
    Type get##Name##Value(const DOMNode* node, std::string_view name, Parameter otherwise) {                           \
        return findValue<Type>(node, name).value_or(otherwise);                                                        \
    }                                                                                                                  \
    void appendElementAnd##Name##Value(DOMNode* parent, std::string_view name, Parameter value) {                      \
        appendElementAndStringValue(parent, name, toText(value));                                                      \
    }
KORVEX_DEFINE_VALUE(Bool, bool, bool)
KORVEX_DEFINE_VALUE(Int, int, int)
KORVEX_DEFINE_VALUE(Float, float, float)
KORVEX_DEFINE_VALUE(Double, double, double)
KORVEX_DEFINE_VALUE(Vec3, osg::Vec3f, const osg::Vec3f&)
KORVEX_DEFINE_VALUE(Vec4, osg::Vec4f, const osg::Vec4f&)
KORVEX_DEFINE_VALUE(Quat, osg::Quat, const osg::Quat&)

} // namespace korvex::ReaderWriter

#pragma once

#include <korvex/ValueText.h>
#include <korvex/Xml.h>

#include <vector>

/// Elements and the values that they hold as text. Strings are UTF-8. Every function that only reads takes a null node
/// as an element with nothing in it.
namespace korvex::ReaderWriter {

/// The first child element of that name, or null.
DOMNode* findNodeByName(const DOMNode* parent, std::string_view name);
/// The child elements in document order: all of them, or those of one name.
std::vector<DOMNode*> childElements(const DOMNode* parent, std::string_view name = {});
/// The elements of that name at any depth below `parent`, in document order.
std::vector<DOMNode*> descendantElements(const DOMNode* parent, std::string_view name);
/// The same for a whole document, whose root counts too.
std::vector<DOMNode*> documentElements(const XmlDocument& document, std::string_view name);

std::string getNodeName(const DOMNode* node);
std::optional<std::string> getAttribute(const DOMNode* element, std::string_view name);
void setAttribute(DOMNode* element, std::string_view name, std::string_view value);

/// Both throw XmlError for a name that XML does not allow.
DOMNode* createElement(DOMDocument* document, std::string_view name);
DOMNode* appendElement(DOMNode* parent, std::string_view name);

/// The value in the child element `name`, or in `node` itself if that is its name and it has no such child. Nothing
/// when the value is absent, unreadable or not finite.
template <class Value>
std::optional<Value> findValue(const DOMNode* node, std::string_view name);

/// As findValue, with `otherwise` in the place of nothing.
bool getBoolValue(const DOMNode* node, std::string_view name, bool otherwise);
int getIntValue(const DOMNode* node, std::string_view name, int otherwise);
float getFloatValue(const DOMNode* node, std::string_view name, float otherwise);
double getDoubleValue(const DOMNode* node, std::string_view name, double otherwise);
std::string getStringValue(const DOMNode* node, std::string_view name, const std::string& otherwise = {});
osg::Vec3f getVec3Value(const DOMNode* node, std::string_view name, const osg::Vec3f& otherwise = {});
osg::Vec4f getVec4Value(const DOMNode* node, std::string_view name, const osg::Vec4f& otherwise = {});
osg::Quat getQuatValue(const DOMNode* node, std::string_view name, const osg::Quat& otherwise = {});

/// Each appends an element `name` that holds the value.
void appendElementAndBoolValue(DOMNode* parent, std::string_view name, bool value);
void appendElementAndIntValue(DOMNode* parent, std::string_view name, int value);
void appendElementAndFloatValue(DOMNode* parent, std::string_view name, float value);
void appendElementAndDoubleValue(DOMNode* parent, std::string_view name, double value);
void appendElementAndStringValue(DOMNode* parent, std::string_view name, std::string_view value);
void appendElementAndVec3Value(DOMNode* parent, std::string_view name, const osg::Vec3f& value);
void appendElementAndVec4Value(DOMNode* parent, std::string_view name, const osg::Vec4f& value);
void appendElementAndQuatValue(DOMNode* parent, std::string_view name, const osg::Quat& value);

} // namespace korvex::ReaderWriter

#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <string>
#include <string_view>

/// Between UTF-8 and the strings of the XML library. ASCII, which nearly all is, takes a short cut.
namespace korvex {

using XmlText = std::basic_string<XMLCh>;

/// Bytes that are no UTF-8 are taken for Latin-1.
XmlText toXmlText(std::string_view text);
void appendUtf8(std::string& text, const XMLCh* xmlText);
std::string toUtf8(const XMLCh* xmlText);

} // namespace korvex

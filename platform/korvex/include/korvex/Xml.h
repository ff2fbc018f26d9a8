#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMNode;
XERCES_CPP_NAMESPACE_END

namespace korvex {

using xercesc::DOMDocument;
using xercesc::DOMNode;

/// Its text is one line that names the file, the line where that is known, and the reason.
struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Owns a DOM document, and is the one way in which XML is read and written. It always has a root element.
class XmlDocument {
public:
    /// A new document that holds just its root.
    explicit XmlDocument(std::string_view rootName);

    /// Both throw XmlError. Document types are skipped, so no entity is expanded and no other file is ever read.
    static XmlDocument parseFile(const std::filesystem::path& path);
    static XmlDocument parseText(std::string_view text, const std::string& sourceName = "XML text");

    /// Throws XmlError. Whatever happens, the path holds the old file or the new one, whole.
    void writeFile(const std::filesystem::path& path) const;
    std::string toString() const;

    DOMDocument* get() const { return document.get(); }
    DOMNode* root() const;

private:
    explicit XmlDocument(DOMDocument* adopted) : document(adopted) {}

    struct Release {
        void operator()(DOMDocument* released) const;
    };
    std::unique_ptr<DOMDocument, Release> document;
};

} // namespace korvex

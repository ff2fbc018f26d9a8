/*
 * Parses XML into documents that own their nodes, and writes them back as UTF-8. Files are read
 * whole into memory and parsed from there. Errors of the file system and of the library come out
 * as XmlError, with the source or path in front where there is one. Both directions go through
 * implementation(), which starts the library on first use.
 */
#include "XmlText.h"

#include <korvex/ReaderWriter.h>
#include <os/Files.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace korvex {

namespace {

/// The first call starts the XML library, which then stays up until the program ends.
xercesc::DOMImplementation& implementation() {
    static xercesc::DOMImplementation* const found = [] {
        xercesc::XMLPlatformUtils::Initialize();
        return xercesc::DOMImplementationRegistry::getDOMImplementation(u"Range");
    }();
    return *found;
}

struct StringTarget : xercesc::XMLFormatTarget {
    std::string text;

    void writeChars(const XMLByte* bytes, XMLSize_t count, xercesc::XMLFormatter*) override {
        text.append(reinterpret_cast<const char*>(bytes), count);
    }
};

// Objects of the DOM library are given back through release() and not by delete.
template <class Object>
auto released(Object* object) {
    const auto release = [](Object* doomed) { doomed->release(); };
    return std::unique_ptr<Object, decltype(release)>(object);
}

std::string readFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw XmlError(path.string() + ": " + error.message());
    std::string text(size, '\0');
    // The read must deliver as many bytes as file_size promised; a shorter one counts as a
    // failure.
    if (!std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size)))
        throw XmlError(path.string() + ": " + std::strerror(errno));
    return text;
}

} // namespace

XmlDocument::XmlDocument(std::string_view rootName) : document(implementation().createDocument()) {
    document->appendChild(ReaderWriter::createElement(document.get(), rootName));
}

XmlDocument XmlDocument::parseFile(const std::filesystem::path& path) {
    return parseText(readFile(path), path.string());
}

XmlDocument XmlDocument::parseText(std::string_view text, const std::string& sourceName) {
    // Called only to start the library, which must be up before a parser is constructed.
    implementation();
    xercesc::XercesDOMParser parser;
    // This scanner knows nothing of document types, so there are no entities to expand or to fetch.
    parser.useScanner(xercesc::XMLUni::fgWFXMLScanner);
    parser.setDisableDefaultEntityResolution(true);
    parser.setCreateCommentNodes(false);
    // Throws a SAXParseException on a fatal error, which gives the first handler below its line
    // number.
    xercesc::HandlerBase throwOnFatalError;
    parser.setErrorHandler(&throwOnFatalError);

    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "");
    // The parser reads straight from the caller's text, which therefore has to last until parse
    // returns. In parseFile, the temporary string does.
    source.setCopyBufToStream(false);
    try {
        parser.parse(source);
    } catch (const xercesc::SAXParseException& error) {
        throw XmlError(sourceName + ':' + std::to_string(error.getLineNumber()) + ": " + toUtf8(error.getMessage()));
    } catch (const xercesc::XMLException& error) {
        throw XmlError(sourceName + ": " + toUtf8(error.getMessage()));
    } catch (const xercesc::DOMException& error) {
        throw XmlError(sourceName + ": " + toUtf8(error.getMessage()));
    }
    // Takes the document away from the parser, which would otherwise destroy it on leaving this
    // function.
    XmlDocument parsed(parser.adoptDocument());
    // The document is tested first, because root() dereferences it.
    if (!parsed.document || !parsed.root())
        throw XmlError(sourceName + ": no root element");
    return parsed;
}

void XmlDocument::writeFile(const std::filesystem::path& path) const {
    // The text is complete before replaceFile is called, so a document that cannot be written out
    // leaves an existing file alone.
    if (const std::error_code error = os::replaceFile(path, toString()))
        throw XmlError(path.string() + ": " + error.message());
}

std::string XmlDocument::toString() const {
    // Declared before the output, which only points to it, and so outlives it.
    StringTarget target;
    const auto output = released(implementation().createLSOutput());
    output->setByteStream(&target);
    output->setEncoding(u"UTF-8");
    try {
        // A failed write returns false or throws; both lead to the error at the end, and the
        // partial text is dropped.
        if (released(implementation().createLSSerializer())->write(document.get(), output.get()))
            return std::move(target.text) + '\n';
    } catch (const xercesc::DOMException&) {
        // Reported below, like a refusal.
    }
    throw XmlError("the document holds a character that XML does not allow");
}

DOMNode* XmlDocument::root() const {
    return document->getDocumentElement();
}

// Frees all nodes along with the document, so a pointer got from root() is good only while the
// document lives.
void XmlDocument::Release::operator()(DOMDocument* released) const {
    released->release();
}

} // namespace korvex

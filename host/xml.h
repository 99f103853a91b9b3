// Objects to XML and back. Either reader takes what either writer made, whatever the options.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/com_ptr.h"

namespace quorvel::host {

struct Options {
    bool omitNullValues = false;     // leave out null strings and absent children
    bool contentReferences = false;  // write equal content once and refer to it afterwards
    bool inheritVersions = false;    // write a version only where it differs from the parent's
    bool indent = false;
};

// Every failure but std::bad_alloc. The message is one line and never holds a password.
struct XmlError : std::runtime_error {
    XmlError(HRESULT failure, const std::string& message) : std::runtime_error(message), status(failure) {}

    HRESULT status;
};

// The document, in UTF-8.
std::string SaveWithDom(IUnknown* object, const Options& options = {});
std::string SaveWithWriter(IUnknown* object, const Options& options = {});

// A new object of the class that the root element names.
ComPtr<IUnknown> LoadWithDom(std::string_view xml);
ComPtr<IUnknown> LoadWithEvents(std::string_view xml);

// Into an existing object; the root element then needs no attributes.
void LoadWithDom(std::string_view xml, IUnknown* target);
void LoadWithEvents(std::string_view xml, IUnknown* target);

}  // namespace quorvel::host

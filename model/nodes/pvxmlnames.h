#pragma once

#include "base/core/pvtypes.h"
#include "base/xml/pvxmlnamechars.h"

#include <string_view>

// Namespace names fixed by the XML recommendations.
inline constexpr std::u16string_view kPVXmlNamespace = u"http://www.w3.org/XML/1998/namespace";
inline constexpr std::u16string_view kPVXmlnsNamespace = u"http://www.w3.org/2000/xmlns/";
inline constexpr std::u16string_view kPVXsdNamespace = u"http://www.w3.org/2001/XMLSchema";

// Whether the code unit may occur in an XML name; surrogates count, so that
// names outside the BMP pass.
inline bool pvIsXmlNameChar(PVWChar c) { return isXmlNameChar(c) || (c >= 0xD800 && c <= 0xDFFF); }

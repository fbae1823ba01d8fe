#pragma once

#include "base/pvtypes.h"

#include <string_view>

// Namespace names fixed by the XML recommendations.
inline constexpr std::u16string_view kPVXmlNamespace = u"http://www.w3.org/XML/1998/namespace";
inline constexpr std::u16string_view kPVXmlnsNamespace = u"http://www.w3.org/2000/xmlns/";
inline constexpr std::u16string_view kPVXsdNamespace = u"http://www.w3.org/2001/XMLSchema";

// Whether the code unit may occur in an XML name (NameChar of XML 1.0, fifth
// edition; surrogates count, so that names outside the BMP pass).
bool pvIsXmlNameChar(PVWChar c);

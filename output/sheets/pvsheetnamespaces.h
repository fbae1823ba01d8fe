#pragma once

// The namespaces the generated sheets declare.
inline constexpr char16_t kXsltNamespace[] = u"http://www.w3.org/1999/XSL/Transform";
inline constexpr char16_t kFoNamespace[] = u"http://www.w3.org/1999/XSL/Format";
inline constexpr char16_t kXhtmlNamespace[] = u"http://www.w3.org/1999/xhtml";

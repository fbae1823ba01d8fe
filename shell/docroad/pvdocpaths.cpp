/*
 * Brings local names to one absolute, lexically normalised form before comparing them; the file
 * need not exist, and symbolic links are not followed, so two links to one file stay different.
 */
#include "shell/docroad/pvdocpaths.h"

#include "base/urls/pvurlkinds.h"
#include "platform/text/pvutf.h"

#include <filesystem>

std::u16string pvNormalDocumentPath(std::u16string_view path) {
  const std::u16string text(path);
  if (text.empty() || pvIsKnownSchemeUrl(text.c_str())) return text;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(pvToUtf8(text), error);
  if (error) return text;
  return pvFromUtf8(absolute.lexically_normal().string());
}

bool pvSameDocumentPath(std::u16string_view a, std::u16string_view b) {
  return pvNormalDocumentPath(a) == pvNormalDocumentPath(b);
}

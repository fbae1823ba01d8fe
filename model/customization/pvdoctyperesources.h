#pragma once

#include <optional>
#include <string>
#include <string_view>

// The customization a document's type was found with (from a package or
// the content server), as the model and the parser reach it: the files it
// names by kind. The engine owns what stands behind it.
class PVDocTypeResources {
public:
  virtual ~PVDocTypeResources() = default;
  // The first file of the kind ("QUENTA_CSS_NORMAL", "XML_DTD" ...); none
  // when the customization names none.
  virtual std::optional<std::u16string> FindResource(std::u16string_view kind) = 0;
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

// An element type that the customization treats as an image, and the
// names of the attributes that hold its source, size and alternative text
// (any may be empty).
struct ImageDescription {
  std::u16string name;
  std::u16string Source;
  std::u16string Height;
  std::u16string Width;
  std::u16string AltText;
};

using ImageDescriptionTable = std::vector<ImageDescription>;

// The first description of exactly that element name, or null.
const ImageDescription* imageForName(const ImageDescriptionTable& table, std::u16string_view text);

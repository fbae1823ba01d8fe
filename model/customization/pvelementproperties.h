#pragma once

#include <string>

// Customization of one element type: its descriptions, tag colour and
// visibility in the normal view.
struct PVElementProperties {
  std::u16string shortDescription;
  std::u16string longDescription;
  std::u16string tagColor;
  bool hidden = false;
  bool fresh = true;  // not yet filled from the current ElementPropertiesList
};

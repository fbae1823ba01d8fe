#pragma once

#include <string>

// Where the pictures of image elements come from, and which pictures stand
// in when one cannot be shown.
struct PVImageSettings {
  std::u16string unavailableImage;   // shown for a missing or unreadable file
  std::u16string unsupportedImage;   // shown for a file that is not a picture the loader reads
  std::u16string emptyElementImage;  // shown for empty elements
  // Remote (HTTP, FTP) picture references are fetched only when the user
  // allows it; by default only local files are shown.
  bool fetchRemoteImages = false;
};

PVImageSettings& pvImageSettings();

struct PVStartupSettings;
// The stand-in pictures named by the settings (unavailable_image,
// unsupported_image, empty_element_image) become the ones in force.
void pvApplyImageSettings(const PVStartupSettings& settings);

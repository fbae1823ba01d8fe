/*
 * Forwards image browsing to one installed function; a later installation replaces the earlier
 * one.
 */
#include "panes/pvimagebrowser.h"

namespace {
PVImageBrowser gBrowser = nullptr;
}

void pvSetImageBrowser(PVImageBrowser browser) { gBrowser = browser; }

std::u16string pvBrowseForImage(std::u16string_view defaultExtension, std::u16string_view initialFolder) {
  return gBrowser ? gBrowser(defaultExtension, initialFolder) : std::u16string();
}

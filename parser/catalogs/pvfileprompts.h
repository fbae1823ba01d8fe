#pragma once

#include "platform/text/pvwchar.h"

// The file prompts the entity manager puts to the user, over the user-interface
// service (the headless one answers none). Results are pvMalloc blocks, or null.

// Asks for the file of a document type that could not be found.
PVWChar* pvAskDocumentTypeFile(const PVWChar* publicId, const PVWChar* systemId,
                               const PVWChar* documentPath);
// Lets the user choose a file.
PVWChar* pvBrowseForFile(const PVWChar* title);

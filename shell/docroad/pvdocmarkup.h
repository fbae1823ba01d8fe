#pragma once

#include <string>

class PVDocument;

// The markup of a document as it would be saved.
std::u16string pvDocumentMarkup(PVDocument& document);

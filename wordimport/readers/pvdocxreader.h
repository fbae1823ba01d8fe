#pragma once

#include "wordimport/model/pvwordstory.h"
#include "wordimport/readers/pvwordpackage.h"

#include <string>

// Reads a .docx file into a story: the main document with its styles, its
// relationships and its notes. Deleted text is dropped and inserted text
// kept, as when every revision is accepted; list labels are not text.
// Outside targets are kept as text, never fetched.
bool pvReadDocx(const std::string& path, PVWordStory& story, PVWordReadFailure& failure);

#pragma once

#include "wordimport/model/pvwordstory.h"
#include "wordimport/readers/pvwordpackage.h"

#include <string>

// Reads a word-processor file of any kind the import takes: .docx and .odt
// directly, .doc and .rtf converted to .docx by LibreOffice when it is
// installed. The kind is told by the file's content, else by its name.
bool pvOpenWordFile(const std::string& path, PVWordStory& story, PVWordReadFailure& failure);

// The failure's message for the file, its inserts filled.
std::u16string pvWordFailureText(const PVWordReadFailure& failure, const std::u16string& path);

#pragma once

#include "wordimport/readers/pvwordpackage.h"

#include <functional>
#include <string>

// Converts a .doc or .rtf file to .docx with LibreOffice (soffice, found
// along PATH), run without a shell into a private temporary folder that is
// removed afterwards, and hands the converted file's path to `use`. False
// with the failure set when no converter is installed or the conversion
// fails or runs longer than two minutes.
bool pvConvertToDocx(const std::string& path, const std::function<bool(const std::string&)>& use,
                     PVWordReadFailure& failure);

#pragma once

#include <string>
#include <string_view>
#include <vector>

class PVReplacement;

// Where the form file of a form declaration is looked for, in order: beside
// the customization file of the active document's type, in the qft_path
// folder, and the declared name itself. A "\" in the declared name separates
// folders. Only absolute candidates are ever opened, so the process's current
// folder is never searched.
std::vector<std::u16string> pvFormFileCandidates(std::u16string_view formFileName,
                                                 std::u16string_view customizationFile,
                                                 std::u16string_view formsFolder);
// The first candidate that opens for reading; empty for a control
// declaration or when none does.
std::u16string pvFindFormFile(const PVReplacement& declaration);

#pragma once

#include "wordimport/model/pvwordstory.h"
#include "wordimport/readers/pvwordpackage.h"

#include <string>

// Reads an .odt file into a story: content.xml with its automatic styles
// and the named styles of styles.xml. Field elements become fields of the
// nearest kind the object model knows, their shown text the result.
bool pvReadOdt(const std::string& path, PVWordStory& story, PVWordReadFailure& failure);

#pragma once

#include "cmdbars/pvcommandspage.h"

#include <vector>

class PVIconSetManager;

// The category the button-image dialog showed last, where it opens next.
extern int gLastImageCategory;

// What the button-image dialog offers, in order: a category per icon set
// with images (the ids of each of its loaded rows, ten a row), then the
// fixed categories of the program's command images.
std::vector<PVCommandCategory> pvButtonImageCategories(const PVIconSetManager& sets);

#pragma once

#include "wordimport/walker/pvwordobject.h"

// Selects in the word processor the item whose event failed, so that the
// user sees where the import stopped: its range, or the object itself for
// shapes, fields and tables. A failed selection is shown in the warning box.
void pvSelectFailedItem(WordObject& item);

#pragma once

#include "wordimport/model/pvwordstory.h"

#include <memory>
#include <string>

// One open document: its story and the state its window and view keep.
// Every object of the document shares it.
struct PVWordDocumentData {
  PVWordStory story;
  std::u16string name;      // the file's name
  std::u16string fullName;  // its path
  PVWordSpan selection;     // what was selected last
  bool windowVisible = true;
  long viewType = 1;  // normal view
  long splitSpecial = 0;
  bool subdocumentsExpanded = false;
  bool closed = false;
};
using PVWordDocumentRef = std::shared_ptr<PVWordDocumentData>;

#pragma once

#include "engine/clipboard/pvdroppedfiles.h"

#include <string>
#include <vector>

class PVDocEditor;
class PVDropMarkupSources;
class PVNode;

// Drops from other programs at the target's drop caret (its selection).
// Dropped text is read as markup with the document's rules (command 297):
// a DTD or entity it names is never read, and a script in it never runs.

// Dropped text, between the drop-text events ("On_Application_Document_
// Before_DropText", "On_Document_Before_DropText", then the "After" pair
// when the text went in). The before events may replace the text (the drop
// state's text); an empty text drops nothing. True when the text went in.
bool pvDropTextOnDocument(PVDocEditor& target, const std::u16string& text);

// Dropped files: one file dropped on a FRAME element becomes its SRC;
// otherwise the files' markup goes in as dropped text does, and when that
// markup cannot stand there the pictures among them go in where the
// insert-files command (76) finds room. True when something went in.
bool pvDropFilesOnDocument(PVDocEditor& target, const std::vector<PVDroppedFile>& files, PVNode* underPointer,
                           PVDropMarkupSources& sources);

#pragma once

#include <string>

class PVDocEditor;

// A chosen file as the document refers to it: a URL relative to the
// document's own file when it can be, else the file's absolute URL.
std::u16string pvAddressFromDocument(const PVDocEditor* editor, const std::u16string& path);

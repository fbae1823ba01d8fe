#pragma once

#include "platform/com/pvdataobject.h"

#include <optional>

class wxDataFormat;

// The toolkit's format for a clipboard format number; none for formats that
// have no counterpart.
std::optional<wxDataFormat> pvWxClipboardFormat(UINT format);

// Our IDataObject over the desktop's clipboard, read when asked: a format's
// contents come as a memory block ("Unicode Text" as UTF-16 with its
// terminating zero, "Text" and registered formats as their bytes, text
// ending in a zero).
HRESULT pvCreateWxClipboardDataObject(IDataObject** data);

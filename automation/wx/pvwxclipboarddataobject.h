#pragma once

#include "platform/com/pvdataobject.h"

#include <optional>

class wxDataFormat;

// The toolkit's format for a clipboard format number; none for formats that
// have no counterpart.
std::optional<wxDataFormat> pvWxClipboardFormat(UINT format);

// Our IDataObject over the desktop's clipboard, read when asked: a format's
// contents come as a memory block ("Unicode Text" as UTF-16 with its
// terminating zero, "Text" as UTF-8 ending in a zero, registered formats as
// their bytes). SetData takes a block in the same forms and puts it beside
// the clipboard's other formats; EnumFormatEtc lists the formats GetData
// gives.
HRESULT pvCreateWxClipboardDataObject(IDataObject** data);

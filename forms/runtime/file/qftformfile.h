#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>

class CLarkFrameOb;
class CLarkRunView;
class CSLArchiveReader;
class CSLArchiveWriter;

// The .qft form file as the runtime reads and writes it: the frame record
// (a section tag, the frame object's title, the frame object's record),
// a section tag, the first view's record (CLarkRunView::Serialize), and
// optionally the preview record at the end (CThumbnail).
//
// One reader serves every file: the two tags around the frame record are
// optional. A file without the leading one may lack the other as well: there
// the one between the frame object and the view record is taken only when
// the view record's own tag follows it, so that the view still finds its
// tagged record.

// Reads the frame record and the first view record into the view; the view
// takes the frame object (CLarkRunView::SetFrameOb), which the caller owns
// unless the view is a modal host's. An entry of the view record that
// cannot be read ends the view record (CLarkRunView::GetDamagedEntry);
// failures of the frame record and of the view's settings raise the
// archive's failure, the frame object then let go and the view left as it was filled.
CLarkFrameOb* QftReadForm(CSLArchiveReader& archive, CLarkRunView& view);

// Writes the frame record and the view record; false, and nothing written,
// for a view of more objects than a view record holds.
bool QftWriteForm(CSLArchiveWriter& archive, CLarkRunView& view, CLarkFrameOb& frame);

// The version of the two tags around the frame record.
inline constexpr int kQftFrameTagVersion = 0;

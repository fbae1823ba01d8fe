#pragma once

#include "forms/runtime/hosted/ole/larkoletransfer.h"

#include <vector>

class CLarkOb;

// What the form view that exchanges objects asks of the clipboard and of
// drag and drop. The toolkit's window implements it; without one the view
// copies, pastes and drags nothing.
class ILarkOleTransferHost {
public:
  virtual ~ILarkOleTransferHost() = default;
  // The data becomes the clipboard's content, with a picture of the
  // objects beside it; false when the clipboard cannot be had.
  virtual bool SetClipboard(const LarkTransferData& data, const std::vector<CLarkOb*>& pictured) = 0;
  // What the clipboard holds in the view's formats; with `contents` false
  // only which formats it offers (their values empty).
  virtual LarkTransferData GetClipboard(bool contents) = 0;
  // A copy drag of the data, with a picture of the objects, from the view's
  // window, to its end.
  virtual void DragCopy(const LarkTransferData& data, const std::vector<CLarkOb*>& pictured) = 0;
};

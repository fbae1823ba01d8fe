#pragma once

#include "forms/runtime/pviqftitem.h"
#include "platform/com/pvdispatch.h"

// The wrapper of one form object that the controls collection hands out.
inline constexpr CLSID CLSID_QFTCtrl = pvGuid("02BAA920-D4D7-4ACE-BFDE-835B5FBACEC9");
inline constexpr char16_t kQFTCtrlProgId[] = u"QF.QFTCtrl";

class IQFTCtrl : public IDispatch {
public:
  // Keeps the form object (no reference: valid while the form runs) and
  // answers the wrapper's IQFTItem.
  virtual HRESULT SetControl(IDispatch* control, LONG controlType, IQFTItem** item) = 0;  // 1

protected:
  ~IQFTCtrl() = default;
};

inline constexpr IID IID_IQFTCtrl = pvGuid("26564176-6F0F-4FC7-94F9-962AE42F8FC8");

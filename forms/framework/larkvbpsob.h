#pragma once

#include "forms/framework/larkcustomcolors.h"
#include "forms/framework/larkformclass.h"
#include "forms/framework/larkgeometry.h"
#include "forms/framework/larkpropitems.h"
#include "script/cmdtarget/slcmdtarget.h"

#include <memory>
#include <string>

// The root of the scriptable objects of forms. The form that holds an
// object decides its life, not the scripts' references: the form lets it go
// with Discard, and from then on a script that still holds it gets an
// error from every call, and the last reference frees it.
class CLarkVBPSOb : public CSLCmdTarget {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  virtual const LarkFormClass& GetFormClass() const { return kClass; }

  virtual void GetName(std::string& out) const { out.clear(); }
  virtual void GetFormName(std::string& out) const { out.clear(); }
  virtual void SetPlaceholder(void* /*placeholder*/) {}
  virtual void OnPropChanged(PVUInt32 /*propId*/) {}
  virtual void Update(bool /*recalc*/, int /*hint*/) {}
  virtual std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 /*propId*/, bool /*fillChoices*/) { return nullptr; }
  virtual void BuildPropList(CPropList& /*list*/, bool /*all*/) {}
  virtual bool GetRect(LarkRect& /*out*/) const { return false; }
  virtual PVUInt32 GetBackgroundColor() const { return 0xFFFFFF; }
  // The custom colours of the object's view; null when none.
  virtual LarkCustomColors* GetCustomColors() const { return nullptr; }

  // The form lets the object go: it leaves the form at once and is freed
  // now, or with the last reference a script still holds.
  void Discard();
  bool IsGone() const { return m_bGone; }
  void SetDeleteOnRelease(bool deleteOnRelease) { m_bDeleteOnRelease = deleteOnRelease; }

  // A gone object answers every call with the error text.
  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argumentError) override;

protected:
  CLarkVBPSOb() = default;
  ~CLarkVBPSOb() override = default;

  // The object leaves its form (names, bindings, view) before Discard lets it go.
  virtual void OnDiscard() {}
  // Deletes the object only when told to and not already deleting it.
  void OnFinalRelease() override;

  bool m_bDeleteOnRelease = false;
  bool m_bDeleting = false;

private:
  bool m_bGone = false;
};

// The error of a call on a script object; DISP_E_EXCEPTION with the text
// in the exception record when there is one, else E_FAIL with the text as
// the thread's error info.
HRESULT LarkReportError(EXCEPINFO* exception, std::u16string_view text);

#pragma once

#include <string>
#include <string_view>

#include "platform/com/pvcomtypes.h"

class IQFTForm;
class IQFTMapper;
class PVDocEditor;
class PVDocLink;
class PVNode;
class PVReplacement;

// An open document as the engine sees it. The operations keep the order of
// the interface's slots.
class PVDocSite {
public:
  virtual ~PVDocSite() = default;                                          // 0

  virtual PVDocEditor* GetDocTarget() const = 0;                           // 1
  // The open operation hands over the editor it made; the site owns it.
  virtual void SetDocTarget(PVDocEditor* editor) = 0;                      // 2
  virtual bool Open(std::u16string_view path) = 0;                         // 3
  virtual bool New() = 0;                                                  // 4
  virtual bool Save() = 0;                                                 // 5
  virtual bool SaveAs(std::u16string_view path, bool replace, bool addToRecent) = 0;  // 6
  virtual bool SaveIfModified() = 0;                                       // 7
  virtual bool Close() = 0;                                                // 8
  virtual std::u16string GetPath() const = 0;                              // 9
  virtual void SetPath(std::u16string_view path) = 0;                      // 10
  virtual std::u16string GetTitle() const = 0;                             // 11
  virtual void SetTitle(std::u16string_view title) = 0;                    // 12
  virtual void Activate() = 0;                                             // 13
  // The link through which the document's automation objects reach it;
  // null for a document without them.
  virtual PVDocLink* GetDocLink() { return nullptr; }                       // 14
  // Reads the document again from `text` once the running command has
  // ended, a new editor taking the current one's place; false when the
  // site cannot (the command then fails).
  virtual bool PostReparse(std::u16string) { return false; }               // 15

  // ---- Forms and controls declared for elements ----
  // Whether the declaration's form or control is made for the element.
  virtual bool ShouldCreate(PVDocEditor*, PVNode*, PVReplacement*) { return false; }  // 16
  // Binds the form's fields to the element's DOM node; the form's answer.
  virtual HRESULT BindForm(PVDocEditor*, PVNode*, IQFTForm*) { return E_NOTIMPL; }    // 17
  // The form's data go into the element through the mapper; true when that
  // failed.
  virtual bool CommitFormData(PVDocEditor*, PVNode*, IQFTForm*, IQFTMapper*) { return true; }  // 18
  // The form's ForceUpdate event: the mapper moves the data from the
  // element's DOM node into the form (documentToForm) or back; a failure is
  // reported to the author. A failure code without a form.
  virtual HRESULT FormForceUpdate(PVDocEditor*, PVNode*, IQFTForm*, IQFTMapper*, bool) { return E_NOTIMPL; }  // 19
};

#pragma once

#include "platform/com/pvcomtypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IDataObject;

// What the Clipboard object asks of the system clipboard. The program's
// window layer installs one; without it the clipboard never opens.
class PVClipboardAccess {
public:
  virtual ~PVClipboardAccess() = default;
  // Opens the clipboard with the active view as its owner: false when there
  // is no active view or the clipboard cannot be opened.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // While open: the formats offered, in order of their numbers.
  virtual std::vector<UINT> Formats() = 0;
  virtual bool Offers(UINT format) = 0;
  virtual std::optional<std::u16string> GetUnicodeText() = 0;
  // Empties the clipboard and puts the text on it.
  virtual bool SetUnicodeText(std::u16string_view text) = 0;
  virtual void Empty() = 0;
  // The clipboard's data object, which need not be opened; its failure code
  // when it cannot be had.
  virtual HRESULT GetDataObject(IDataObject** data) = 0;
};

// Installs the access (null removes it); gives the one it replaces.
PVClipboardAccess* pvSetClipboardAccess(PVClipboardAccess* access);
PVClipboardAccess* pvClipboardAccess();

// The clipboard opened for a scope through the installed access.
class PVOpenClipboard {
public:
  PVOpenClipboard() : access_(pvClipboardAccess()), open_(access_ && access_->Open()) {}
  PVOpenClipboard(const PVOpenClipboard&) = delete;
  PVOpenClipboard& operator=(const PVOpenClipboard&) = delete;
  ~PVOpenClipboard() {
    if (open_) access_->Close();
  }
  explicit operator bool() const { return open_; }
  PVClipboardAccess* operator->() const { return access_; }

private:
  PVClipboardAccess* access_;
  bool open_;
};

// The clipboard's Unicode text when it opens and holds some (the editor's
// paste uses it); none otherwise.
std::optional<std::u16string> pvGetClipboardUnicodeText();

#pragma once

#include "base/core/pvobject.h"

#include <string>

// Opening and saving through a document-management system. This build has
// no document-management connection library, so initialisation fails with
// status 3 and the commands that need one stay disabled; the records, the
// names and the status messages are complete.

// One document that came from the document-management system.
class PVOdmaDocument : public PVObject {
public:
  static constexpr std::size_t kMaxIdLength = 255;

  PVOdmaDocument* Clone() const override { return new PVOdmaDocument(*this); }

  // False (and nothing changed) for an id longer than kMaxIdLength.
  bool SetDocumentId(std::u16string id);
  bool SetSaveText(std::u16string text);
  // Null when empty.
  const char16_t* GetDocumentId() const { return id_.empty() ? nullptr : id_.c_str(); }
  const char16_t* GetSaveText() const { return saveText_.empty() ? nullptr : saveText_.c_str(); }
  // The file part of the id (its last 60 characters after "..." when longer)
  // and the system's name in parentheses.
  std::u16string GetDisplayName() const;
  int Close();
  // The usability status: 0 when document management can be used.
  int Open() const;
  int BeginSelection();
  int Select();

private:
  std::u16string id_;
  std::u16string saveText_;
};

// Statuses of initialisation: 0 ready, 3 unavailable, 4 an entry point is missing.
int pvOdmaInit();
bool pvOdmaLoadLibrary();
void pvOdmaShutdown();
// 0 when document management is switched on and registered; otherwise status 3 is reported.
int pvOdmaCheckUsable();
void pvOdmaReportStatus(int status);
void pvOdmaActivate();
bool pvOdmaIsRegistered();
// Whether a document-management command (51, 53, 54, 56, 58) can run now.
bool pvOdmaCommandEnabled(int commandId);

std::u16string pvGetDmsName();
std::u16string pvGetDmsMenuLabel();
std::u16string pvGetOdmaPrefix();
bool pvSameOdmaDocument(const PVOdmaDocument& a, const PVOdmaDocument& b);

#pragma once

#include <memory>
#include <string>

#include <wx/print.h>

class wxDialog;
class wxStaticText;
class wxWindow;

// The job name of a printed document: its title cut to 31 characters.
wxString pvPrintJobName(const wxString& title);

// Prints another printout with the printing-status dialog over the job: the
// document's name, the printer and the page being printed, and Cancel,
// which stops the job after the page. While the dialog shows, the
// program's other windows take no input.
class PVWxPrintStatusPrintout : public wxPrintout {
public:
  PVWxPrintStatusPrintout(wxPrintout& inner, wxWindow* parent, const wxString& printer);
  ~PVWxPrintStatusPrintout() override;

  void OnPreparePrinting() override;
  void OnBeginPrinting() override;
  void OnEndPrinting() override;
  bool OnBeginDocument(int startPage, int endPage) override;
  void OnEndDocument() override;
  bool HasPage(int page) override;
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
  bool OnPrintPage(int page) override;

  bool WasCancelled() const { return cancelled_; }
  // The dialog while the job runs; null before and after.
  wxDialog* GetDialog() const { return dialog_; }
  // The text of the page line, as the dialog shows it.
  wxString GetPageText() const;
  void Cancel() { cancelled_ = true; }

private:
  // What the printer set on this printout, handed to the one that prints.
  void Sync();

  wxPrintout& inner_;
  wxWindow* parent_;
  wxString printer_;
  wxDialog* dialog_ = nullptr;
  wxStaticText* page_ = nullptr;
  bool cancelled_ = false;
};

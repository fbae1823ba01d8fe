#pragma once

class SrcEditWnd;

#include <functional>
#include <memory>
#include <string>

class PVWxDisplayWindow;
class wxPrintout;
class wxWindow;

// The print commands of a document window's display: the print dialog and
// the print loop, printing straight to the default printer, the print
// preview, the page set-up, and the page header and footer dialog. The
// printer and page choices are kept for the process, as a print dialog
// keeps them between jobs.
namespace pvprint {

inline constexpr int kPageSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintDirect = 57608;
inline constexpr int kPrintPreview = 57609;
// The print dialog of this toolkit takes no buttons of ours: the header and
// footer dialog has a menu entry of its own, with the number of its button.
inline constexpr int kHeaderFooter = 2001;

// Makes one printout of what is printed, with the given title; a preview
// asks for two (its pages and the print it offers).
using PrintoutMaker = std::function<std::unique_ptr<wxPrintout>(const std::u16string& title)>;

bool IsPrintCommand(int id);
// Runs a print command for the document at the path (empty for an untitled
// one); without a maker nothing is printed. Printing shows the
// printing-status dialog while the job runs.
void Run(int id, wxWindow* parent, const PrintoutMaker& make, const std::u16string& title);
// Prints without the dialog on the printer of that name and, for one that
// writes files, into that file. False when the print failed.
bool PrintTo(wxWindow* parent, const PrintoutMaker& make, const std::u16string& title, const std::u16string& printer,
             const std::u16string& file);
// The printouts of a display window and of plain text, each page between
// the header and footer the settings give, for the document at the path.
PrintoutMaker DisplayPrintouts(PVWxDisplayWindow& window, const std::u16string& path);
PrintoutMaker TextPrintouts(std::u16string text, const std::u16string& path);
// The plain-text view's text on the source editor's print layout: its font,
// line numbers and tab size.
PrintoutMaker SourcePrintouts(SrcEditWnd& editor, const std::u16string& path);

}  // namespace pvprint

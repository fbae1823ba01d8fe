#pragma once

#include "forms/framework/bitmaps/larkextdibdlg.h"
#include "forms/framework/wx/larkwxnsflexdialog.h"

class CLarkColorCombo;
class wxCheckBox;
class wxPanel;
class wxStaticText;

// The picture dialog: a preview, the file name, copy, paste, load and
// clear, the conversion and link boxes and the transparent colour. It
// works on a copy of the picture, which OK gives back.
class CExtDibDlg : public CNSFlexDialog {
public:
  // The edit commands' buttons carry the toolkit's ids of those commands.
  static constexpr int kCopyButton = wxID_COPY;
  static constexpr int kPasteButton = wxID_PASTE;
  static constexpr int kClearButton = wxID_CLEAR;

  CExtDibDlg(wxWindow* parent, CExtDib& picture);

  // Copy and paste through the clipboard: the picture as a BMP file image
  // and as a bitmap for other programs; pasted from either.
  void CopyToClipboard();
  bool PasteFromClipboard();
  bool LoadFile(const std::string& name);
  void ClearPicture();
  const CExtDib& GetWorkPicture() const { return m_work; }
  CLarkColorCombo& GetColourCombo() { return *m_pColour; }

  bool OnApply(PVUInt32 applyData) override;

private:
  void ChooseFile();
  // The buttons, boxes and name line after every change of the picture.
  void ShowState();
  void PaintPreview();

  CExtDib& m_edited;
  CExtDib m_work;
  CExtDibDlgLogic m_logic;
  wxPanel* m_pPreview;
  wxStaticText* m_pFileName;
  wxCheckBox* m_pConvert;
  wxCheckBox* m_pLink;
  CLarkColorCombo* m_pColour;
};

// Runs the dialog over the picture; true when the author chose OK.
bool LarkRunPictureDialog(wxWindow* parent, CExtDib& picture);

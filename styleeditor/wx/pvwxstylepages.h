#pragma once

#include "styleeditor/wx/pvwxstylepreview.h"

#include <wx/panel.h>

#include <memory>

class PVStyleContentPage;
class PVStyleFontPage;
class PVStyleLayoutPage;
class PVStylePropPage;
class PVStylePropSheet;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxTextCtrl;

// A page of the "Style" sheet on the toolkit: it shows its model's
// controls, keeps the model up to date with every change, and shows the
// preview of the sheet's result when it has one.
class PVWxStylePage : public wxPanel {
public:
  PVWxStylePage(wxWindow* parent, PVStylePropSheet& sheet, PVStylePropPage& model);
  // The page becomes the one shown: it loads when its rule changed.
  void Shown();
  int HelpTopic() const;

protected:
  virtual void ToControls() = 0;
  virtual void FromControls() = 0;
  // The controls changed: the model takes them and the preview follows.
  void Changed();
  void AddPreview(wxSizer& sizer, int id);

private:
  void ShowPreview();

  PVStylePropSheet& sheet_;
  PVStylePropPage& model_;
  std::unique_ptr<PVStylePreviewWindow> preview_;
};

class PVWxStyleFontPage : public PVWxStylePage {
public:
  PVWxStyleFontPage(wxWindow* parent, PVStylePropSheet& sheet, PVStyleFontPage& model);

protected:
  void ToControls() override;
  void FromControls() override;

private:
  void ChooseColor(wxTextCtrl* edit);

  PVStyleFontPage& model_;
  wxTextCtrl *family_, *style_, *size_, *color_, *background_;
  wxListBox *families_, *styles_, *sizes_;
  wxCheckBox *overline_, *underline_, *lineThrough_, *inherit_;
};

class PVWxStyleLayoutPage : public PVWxStylePage {
public:
  PVWxStyleLayoutPage(wxWindow* parent, PVStylePropSheet& sheet, PVStyleLayoutPage& model);

protected:
  void ToControls() override;
  void FromControls() override;

private:
  PVStyleLayoutPage& model_;
  wxCheckBox *inline_, *block_;
  wxCheckBox* align_[4];
  wxTextCtrl* margins_[4];
  wxChoice* whiteSpace_;
};

class PVWxStyleContentPage : public PVWxStylePage {
public:
  PVWxStyleContentPage(wxWindow* parent, PVStylePropSheet& sheet, PVStyleContentPage& model);

protected:
  void ToControls() override;
  void FromControls() override;

private:
  PVStyleContentPage& model_;
  wxTextCtrl* content_;
};

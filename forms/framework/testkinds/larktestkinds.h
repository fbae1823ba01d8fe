#pragma once

#include "forms/framework/draw/larkdc.h"
#include "forms/framework/larkanchor.h"
#include "forms/framework/larkconnection.h"
#include "forms/framework/larkob.h"
#include "forms/framework/objects/larkctrl.h"

// Stand-ins for the drawn and connector kinds in tests and the test window:
// they fill the framework's hooks as those kinds do.

// A box: turns, carries anchors, draws a frame in its pen over its brush and its caption.
class LarkTestBox : public CLarkOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkTestBox; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

  bool CanRotate() const override { return true; }
  CLarkAnchorRef* GetAnchorSet() override { return &m_anchors; }
  bool GetPenWidth(PVInt32& out) const override { return out = m_nPenWidth, true; }
  bool GetPenStyle(PVInt32& out) const override { return out = m_nPenStyle, true; }
  bool GetHatchStyle(PVInt32& out) const override { return out = m_nHatchStyle, true; }
  void SetPenWidth(PVInt32 width) override { m_nPenWidth = width; }
  void SetPenStyle(PVInt32 style) override { m_nPenStyle = style; }
  void GetText(std::string& out) const override { out += m_strCaption; }
  void SetText(std::string_view text) override { m_strCaption = text; }
  void CopyFrom(const CLarkBaseOb& other) override;
  void DrawObject(ILarkDC& dc) override;

  CLarkAnchorRef m_anchors{this};
  PVInt32 m_nPenWidth = 1;
  PVInt32 m_nPenStyle = 0;
  PVInt32 m_nHatchStyle = kLarkHatchNone;
  std::string m_strCaption;

protected:
  LarkTestBox() { m_bKindFlag4 = false; }
};

// A straight connector: a line through its box whose ends attach to anchors.
class LarkTestConnector : public CLarkOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkTestConnector; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

  CLarkConnection* GetConnection() override { return &m_connection; }
  bool ActsAsConnector() const override { return true; }
  // A changed box first sets the line's orientation, as the connector kinds do.
  void Update(bool recalc, int hint) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void DrawObject(ILarkDC& dc) override;

  CLarkConnection m_connection{this};

protected:
  LarkTestConnector() {
    m_bKindFlag4 = false;
    m_bKeepInverted = true;  // the connection's direction is the rectangle's
  }
};

// A control: a windowed kind whose child window is a number the test
// gives it (0: none yet); it records when its window is destroyed.
class LarkTestControl : public CLarkOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkTestControl; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

  bool IsWindowedControl() const override { return true; }
  PVInt32 GetWindowControlId() const override { return m_nWindowId; }
  void DestroyControl() override;

  PVInt32 m_nWindowId = 0;
  // Shared by the controls of a test: each destroyed window's control's name, in order.
  std::vector<std::string>* m_pDestroyed = nullptr;

protected:
  LarkTestControl() { m_bKindFlag4 = false; }
};

// A box's, connector's or control's class for the archive; all registered at once.
void LarkRegisterTestKinds();

// A windowed edit box and check box, as the control kinds build on the windowed object.
class LarkTestEdit : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkTestEdit; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  bool CreateChildWindow(PVUInt32 style, PVUInt32) override {
    return MakeChildWindow(LarkChildKind::Edit, style | kLarkWsBorder, m_strText);
  }
  PVInt32 GetControlID() const override { return m_nControlId; }
  PVInt32 m_nControlId = 1200;
  std::string m_strText;
};

class LarkTestCheckBox : public CLarkCtrl {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkTestCheckBox; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  bool CreateChildWindow(PVUInt32 style, PVUInt32) override {
    return MakeChildWindow(LarkChildKind::CheckBox, style, m_strCaption);
  }
  // The windowless picture: the box and its caption.
  void DrawPlaceholder(ILarkDC& dc) override;
  std::string m_strCaption = "&Save";
  bool m_bChecked = false;
};

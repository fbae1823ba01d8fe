#pragma once

#include "forms/framework/databound/qfdataboundob.h"
#include "forms/framework/objects/larkchildwindow.h"

#include <memory>
#include <vector>

// A form object that owns one child window of its view (edit boxes, lists,
// buttons ...): it makes and destroys the window, keeps its place, style,
// enabled and visible state in line with the object, filters its messages
// so that the designer and the form's events see them, and draws a
// placeholder where the window cannot paint (printing, no window).
class CLarkCtrl : public QFDataBoundOb {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject();
  const LarkFormClass& GetFormClass() const override { return kClass; }
  ~CLarkCtrl() override;

  static constexpr PVUInt32 kPropGroup = 27232;
  static constexpr PVUInt32 kPropTabStop = 27233;
  static constexpr PVUInt32 kPropValue = 27184;
  static constexpr PVUInt32 kStrPlaceholder = 27010;  // "Embedded Win/OCX Control:\n"
  static constexpr PVUInt32 kStrPlaceholderFont = 26645;
  static constexpr PVInt32 kComboEditPart = 1001;

  // The data-bound record, then Group and TabStop.
  void Serialize(CSLArchiveWriter& archive) override;
  void Serialize(CSLArchiveReader& archive) override;
  void Update(bool recalc, int hint) override;
  std::unique_ptr<CPropOb> CreatePropItem(PVUInt32 propId, bool fillChoices) override;
  void BuildPropList(CPropList& list, bool all) override;
  void CopyFrom(const CLarkBaseOb& other) override;
  void ResolveBindings() override;
  void ReleaseBindings(bool release) override;
  void Draw(ILarkDC& dc) override;
  // The window follows the object's rectangle.
  void SetRect(const LarkRect& rect) override;
  bool HasChildWindow() const override { return true; }
  // Control objects stand in the leading block of the view's list; their id is their window's.
  bool IsWindowedControl() const override { return true; }
  PVInt32 GetWindowControlId() const override { return m_pChild ? m_pChild->GetControlId() : 0; }

  // Each kind makes its own control (MakeChildWindow); none here.
  virtual bool CreateChildWindow(PVUInt32 style, PVUInt32 flags);
  // Makes the window, visible unless the object is hidden, at the object's place.
  virtual bool CreateControlWindow();
  // The window takes the style bits (WS_VISIBLE aside) and the rectangle, without repainting.
  virtual void ApplyWindowStyle(PVUInt32 style, const LarkRect& device);
  virtual void DestroyControlWindow();
  // A new font: the live window writes in it.
  void RefreshAppearance() override;
  // The window paints itself on the screen.
  virtual bool PaintsItself() const { return true; }
  virtual bool IsWindowless() const { return false; }
  virtual void DrawPlaceholder(ILarkDC& dc);
  // The data exchange, first pass: whether the value may be exchanged (save
  // points to non-zero when saving).
  virtual bool ValidateBoundValue(int* save);
  // Second pass: with *save 0 (loading) resolves the bindings; the kinds
  // that write their variable answer its group (0: nothing written).
  virtual int ResolveIfUnset(int* value);
  // While the designer resizes the object by a handle (0-7) the kind may
  // correct the proposed rectangle; true when it left it as it was.
  virtual bool ConstrainTrackRect(int /*handle*/, LarkRect& /*rect*/) { return true; }
  // A list kind's item texts in order; setting replaces them as far as both lists reach.
  virtual void GetItemTexts(std::vector<std::string>& /*out*/) const {}
  virtual void SetItemTexts(const std::vector<std::string>& /*texts*/) {}
  // The kind's accelerator character (0: none).
  virtual PVInt32 GetAccelerator() const { return 0; }
  // The accelerator characters the object answers to, appended to the list
  // (here its accelerator, when it has one; captioned kinds their
  // mnemonics); the list's count. The view maps each to the object at registration.
  virtual std::size_t AppendAccelerator(std::vector<PVUInt16>& words) const;
  // The Enter key: whether the control handles Enter itself, and whether it
  // is the form's default push button (the view clicks the first that is).
  virtual bool WantsReturnKey() const { return false; }
  virtual bool IsDefaultButton() const { return false; }
  // The view tells every windowed object after a value of the form changed.
  virtual void OnFormChanged() {}
  // The kind's dialog control id; 0 here.
  virtual PVInt32 GetControlID() const { return 0; }
  // Appends the control id when there is one; the count.
  virtual std::size_t CollectControlIDs(std::vector<PVUInt16>& ids) const;
  // The value of item 27184 when it is an integer item, else 0.
  virtual PVInt32 GetPropertyValue();
  // Group | TabStop | WS_CHILD; the kinds add their own bits.
  virtual PVUInt32 GetWindowStyle() const;
  // Every message of the child window before the control sees it: true when consumed.
  virtual bool FilterChildMessage(PVUInt32 message, PVUInt32 wParam, PVInt32 lParam);
  // A live control the designer may activate in place (component controls):
  // whether a single click asks for it, whether the control is active, and
  // the activation itself. The plain controls never activate.
  virtual bool ActivatesOnClick() const { return false; }
  virtual bool IsActiveInPlace() const { return false; }
  virtual void ActivateInPlace() {}
  virtual void DeactivateInPlace() {}
  // What the object's child windows send: the notification goes to the
  // view, which routes it by the control id to DeliverNotification (a
  // radio group has one window, and one id, per item).
  void SendNotification(PVUInt32 code);
  void SendNotification(PVUInt32 code, PVInt32 controlId);
  // A notification routed to the object: it reaches OnChildNotify unless
  // the filter takes the command (without an id: the child window's).
  void DeliverNotification(PVUInt32 code);
  void DeliverNotification(PVUInt32 code, PVInt32 controlId);
  // A control picture's caption beside its box; answers the text rectangle.
  virtual LarkRect DrawLabel(ILarkDC& dc, const LarkRect& item, const LarkRect& box, std::string_view text,
                             bool boxOnRight);
  // Background, the box (size square) and its label; the box rectangle moved up by 1.
  virtual LarkRect DrawBoxWithLabel(ILarkDC& dc, LarkColor background, const LarkRect& item, PVInt32 boxSize,
                                    std::string_view text, bool boxOnRight, LarkRect* label);

  // The script interface.
  void OnUpdateStyle();
  void SetFocus();
  PVInt32 GetDlgCtrlID() const { return m_pChild ? m_pChild->GetControlId() : -1; }

  ILarkChildWindow* GetChildWindow() const { return m_pChild.get(); }

  PVInt32 m_nGroup = 0;                  // 0 or WS_GROUP
  PVInt32 m_nTabStop = kLarkWsTabStop;   // 0 or WS_TABSTOP
  PVInt32 m_nControlStyle = 0;           // the kinds' control style; 0x10: the focus is on it
  PVInt32 m_nKindValue = 0;

protected:
  CLarkCtrl() = default;
  std::span<const SLDispatchMember> DispatchMap() const override;
  // Makes the kind's window through the installed factory at the object's place.
  bool MakeChildWindow(LarkChildKind kind, PVUInt32 style, const std::string& text);
  // The same with the whole request: kind, style, rectangle (device units), id, text, format;
  // the window takes the object's font.
  bool MakeChildWindow(LarkChildWindowSpec spec);
  // Runs the object's mouse and focus events from its window's messages in run mode.
  void FilterRunMessage(PVUInt32 message, PVUInt32 wParam);
  // The view scrolls the object into sight when it takes the focus.
  void ScrollIntoView();
  // Whether the kind is a combo box whose focus the view need not see.
  virtual bool IsComboWithoutFocusEvents() const { return false; }
  // The object's rectangle in the view's device units.
  LarkRect DeviceRect() const;
  // Shows or hides the window as IsVisible says, in run mode always.
  void MatchVisibility(bool always);

private:
  std::unique_ptr<ILarkChildWindow> m_pChild;
};

// (old & ~mask) | bits.
inline PVInt32 LarkMergeFlags(PVInt32 old, PVInt32 mask, PVInt32 bits) { return (old & ~mask) | bits; }

// Where the view scrolls to show the object's device rectangle: what sticks
// out on the right or bottom, then on the left or top, within 0 .. scroll - client.
LarkPoint LarkFocusScrollPosition(LarkPoint position, LarkSize client, LarkSize scroll, const LarkRect& device);

#pragma once

class CLarkView;
class ILarkPropertyWindowFace;

// A bar of the hosting application that holds the one property window
// every design view shows its selection in: the view that is active owns
// the window, the others leave it alone. The hosting frame installs it in
// the settings record (its docking-bar switch on); the toolkit's pane
// implements it, tests a stand-in.
class ILarkSharedPropertyBar {
public:
  virtual ~ILarkSharedPropertyBar() = default;
  // The window the bar holds; null while it holds none.
  virtual ILarkPropertyWindowFace* Window() = 0;
  // Makes the bar's window, a child of the bar working for the view, and
  // keeps it; null when it cannot be made.
  virtual ILarkPropertyWindowFace* MakeWindow(CLarkView& owner) = 0;
  // The view the window works for; null for none.
  virtual CLarkView* OwnerView() const = 0;
  // The window's messages go to the view from now on (null: to none).
  virtual void SetOwnerView(CLarkView* view) = 0;
  virtual bool IsBarShown() const = 0;
  virtual void ShowBar(bool shown) = 0;
};

// The shared property bar when one is configured; null otherwise.
ILarkSharedPropertyBar* LarkSharedPropertyBar();

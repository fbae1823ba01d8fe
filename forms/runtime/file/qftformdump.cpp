/*
 * Turns a form into lines of text in a fixed order, so that two forms can be compared as strings.
 * Numbers go through a printf helper, while texts are converted to UTF-8 and appended in quotation
 * marks. A missing frame or view object leaves its line out.
 */
#include "forms/runtime/file/qftformdump.h"

#include "forms/framework/larktext.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"
#include "platform/text/pvutf.h"

#include <cstdio>

namespace {

// The buffer takes 255 characters and the terminator, and longer output is cut. Titles, object
// names and the script language have no such bound and are therefore appended outside it.
std::string format(const char* pattern, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, pattern, values...);
  return line;
}

// The form's 8-bit text as UTF-8, in quotation marks.
std::string quoted(const std::string& text) { return "\"" + pvToUtf8(LarkToUtf16(text)) + "\""; }

}  // namespace

std::string QftDescribeForm(const CLarkRunView& view, const CLarkFrameOb* frame) {
  std::string text;
  if (frame)
    text += "frame " + quoted(frame->m_strTitle) +
            format(" size %d x %d border 0x%X minimize 0x%X maximize 0x%X\n", frame->m_nWidth, frame->m_nHeight,
                   unsigned(frame->m_nBorderStyle), unsigned(frame->m_nMinimizeBox), unsigned(frame->m_nMaximizeBox));
  const LarkRect& margins = view.GetMargins();
  text += format("view grid %d step %d x %d margins %d %d %d %d language ", view.GetGridOptions(), view.GetGridStepX(),
                 view.GetGridStepY(), margins.left, margins.top, margins.right, margins.bottom) +
          quoted(view.GetScriptLanguage()) + "\n";
  text += "custom colours";
  for (PVUInt32 colour : view.CustomColors()) text += format(" 0x%X", unsigned(colour));
  text += "\n";
  const CLarkObArray& objects = view.Objects();
  for (std::size_t i = 0; i < objects.GetCount(); ++i) {
    const CLarkOb& object = *objects[i];
    LarkRect rect;
    object.GetRect(rect);
    // The index counts from 0, unlike the object number in the message for a damaged file, which
    // counts from 1.
    text += format("object %zu %s ", i, object.GetFormClass().name) + quoted(object.m_strName) +
            format(" (%d, %d, %d, %d)\n", rect.left, rect.top, rect.right, rect.bottom);
  }
  if (const CLarkViewOb* viewObject = view.GetViewObject())
    text += "viewobject " + quoted(viewObject->m_strName) + "\n";
  return text;
}

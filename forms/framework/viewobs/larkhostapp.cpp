#include "forms/framework/viewobs/larkhostapp.h"

namespace {

ILarkHostFrame* gHostFrame = nullptr;

}  // namespace

void LarkSetHostFrame(ILarkHostFrame* frame) { gHostFrame = frame; }

bool LarkIsMDIApp() {
  if (!gHostFrame) return false;
  const int answer = gHostFrame->AnswerDocumentFrameQuery();
  return answer >= 0 ? answer != 0 : gHostFrame->IsMultiDocumentFrame();
}

bool LarkIsSDIApp() { return gHostFrame && !LarkIsMDIApp(); }

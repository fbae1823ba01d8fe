#include "styleeditor/propsheet/pvstylecontentpage.h"

#include "platform/text/pvcase.h"
#include "style/pvsheetnodes.h"

void PVStyleContentPage::Load(const PVCssNode& rule) {
  content = u"\"\"";
  for (int i = 0; const std::u16string* name = rule.GetPropertyName(i); ++i)
    if (pvEqualNoCase(*name, u"content"))
      if (const std::u16string* value = rule.GetPropertyValue(*name)) content = *value;
}

void PVStyleContentPage::Write(PVCssNode& rule) const { pvWriteStyleText(rule, u"content", content); }

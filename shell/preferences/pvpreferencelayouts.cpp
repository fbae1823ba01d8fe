/*
 * Describes the controls of four preferences pages as constant tables and hands one out by page
 * name. A row gives a control's type, its id and its label. The sheet's logic reaches controls by
 * id, so an id ties a row to its option record, and changing one breaks that tie.
 */
#include "shell/preferences/pvpreferencelayouts.h"

namespace {

using T = PVPrefControlType;

// Radio buttons stand between a kGroup row and its kGroupEnd, and groups are not nested. The
// markers kGroupEnd and kColumnBreak carry id 0. An ampersand marks the access key that follows
// it, such as N in the user name label.
constexpr PVPrefControlSpec kGeneral[] = {
    {T::kEdit, 324, u"User &name:"},
    {T::kEdit, 325, u"User &initials:"},
    {T::kCheck, 272, u"Show &tooltips"},
    {T::kCheck, 273, u"Show tag &tips"},
    {T::kCheck, 280, u"&Reopen the documents that were open at exit"},
    {T::kCheck, 281, u"Show i&cons in menus"},
    {T::kCheck, 276, u"Rules checking always &off"},
    {T::kNumber, 1544, u"Length of the recent-&file list:"},
    {T::kFolderEdit, 323, u"Folder for remote &editing:"},
    {T::kNote, kRemoteEditNote, u""},
    {T::kGroup, 289, u"Accessibility prompting"},
    {T::kRadio, 290, u"&Never"},
    {T::kRadio, 291, u"As&k"},
    {T::kRadio, 292, u"&Always"},
    {T::kGroupEnd, 0, u""},
    {T::kCheck, 305, u"Activate accessibility too&ls"},
    {T::kGroup, 304, u"Accessibility tools"},
    {T::kRadio, 306, u"&Floating"},
    {T::kRadio, 307, u"&Pinned"},
    {T::kGroupEnd, 0, u""},
    {T::kGroup, 320, u"Image map type"},
    {T::kRadio, 321, u"NCSA"},
    {T::kRadio, 322, u"CERN"},
    {T::kNote, kImageMapNote, u""},
    {T::kGroupEnd, 0, u""},
};

// Rows need not follow id order: after the column break, 770 and 771 come before 768 and 769.
constexpr PVPrefControlSpec kView[] = {
    {T::kGroup, 512, u"Open documents in"},
    {T::kRadio, 513, u"&Plain Text"},
    {T::kRadio, 514, u"&Tags On"},
    {T::kRadio, 515, u"&Normal"},
    {T::kGroupEnd, 0, u""},
    {T::kCheck, 529, u"Show inline &images"},
    {T::kCheck, 530, u"Show &comments"},
    {T::kCheck, 531, u"Show &URLs"},
    {T::kCheck, 532, u"Show the &head element"},
    {T::kCheck, 533, u"&Size text to the window"},
    {T::kCheck, 534, u"Show the st&ructure view by default"},
    {T::kCheck, 535, u"&Keep the structure and main views in step"},
    {T::kCheck, 536, u"&Minimize tag icons"},
    {T::kColumnBreak, 0, u""},
    {T::kColour, 770, u"Tag icon colour:"},
    {T::kColour, 771, u"Tag icon background:"},
    {T::kFontCombo, 768, u"Tag &font:"},
    {T::kSizeCombo, 769, u"Tag font si&ze:"},
};

// The checks 800 and 816 each stand directly above the colours of their subject, 801 to 805 for
// markup and 817 to 820 for scripts.
constexpr PVPrefControlSpec kSourceView[] = {
    {T::kFontCombo, 784, u"&Font:"},
    {T::kSizeCombo, 785, u"Si&ze:"},
    {T::kColour, 786, u"Text:"},
    {T::kColour, 787, u"Background:"},
    {T::kCheck, 800, u"Colour &markup"},
    {T::kColour, 801, u"Start tags:"},
    {T::kColour, 802, u"End tags:"},
    {T::kColour, 803, u"Quoted values:"},
    {T::kColour, 804, u"Comments:"},
    {T::kColour, 805, u"Other markup:"},
    {T::kColumnBreak, 0, u""},
    {T::kCheck, 816, u"Colour s&cripts"},
    {T::kColour, 817, u"Script text:"},
    {T::kColour, 818, u"Keywords:"},
    {T::kColour, 819, u"Quoted strings:"},
    {T::kColour, 820, u"Script comments:"},
    {T::kNumber, 832, u"&Tab size:"},
    {T::kGroup, 835, u"Wrapping"},
    {T::kRadio, 836, u"N&o wrapping"},
    {T::kRadio, 837, u"Wrap at the &window"},
    {T::kRadio, 838, u"Wrap &anywhere"},
    {T::kGroupEnd, 0, u""},
    {T::kCheck, 839, u"&Don't wrap inside tags"},
    {T::kCheck, 833, u"Use ta&bs"},
    {T::kCheck, 841, u"E&xpand tabs on saving"},
    {T::kCheck, 834, u"A&uto indent"},
    {T::kCheck, 840, u"&Line numbers"},
};

// The line end choices are listed as 1031, 1034, 1033, 1032, so code that reads the choice must go
// by id and not by position.
constexpr PVPrefControlSpec kFile[] = {
    {T::kFileEdit, 1537, u"&Default template:"},
    {T::kCheck, 1538, u"Make a &backup file"},
    {T::kCheck, 1539, u"&Warn before saving"},
    {T::kEdit, 1540, u"Backup &extension:"},
    {T::kEdit, 1543, u"Default &Save As extension:"},
    {T::kNumber, 1541, u"Auto-save after this many &changes:"},
    {T::kNumber, 1542, u"Auto-save after this many &minutes:"},
    {T::kColumnBreak, 0, u""},
    {T::kGroup, 1030, u"Line ends of saved documents"},
    {T::kRadio, 1031, u"As the document &had them"},
    {T::kRadio, 1034, u"&LF"},
    {T::kRadio, 1033, u"C&R"},
    {T::kRadio, 1032, u"CR &+ LF"},
    {T::kGroupEnd, 0, u""},
};

}  // namespace

// Names are compared exactly, so "sourceView" finds its page and "sourceview" gives an empty span.
// The spans view constant arrays that last as long as the program, so a caller may keep them. A
// new page needs both a table above and a line here.
std::span<const PVPrefControlSpec> pvPreferencePageLayout(std::u16string_view name) {
  if (name == u"general") return kGeneral;
  if (name == u"view") return kView;
  if (name == u"sourceView") return kSourceView;
  if (name == u"file") return kFile;
  return {};
}

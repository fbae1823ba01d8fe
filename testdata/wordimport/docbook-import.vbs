' An import script: rebuilds a word-processor document as DocBook 4.5 at
' the end of the target document's article. Headings of level 1 open a
' sect1; other paragraphs become para; italic and bold runs emphasis, the
' Keyword character style literal, links ulink, notes footnote and tables
' informaltable. Document text is always pasted as text, never as markup.
Dim inSection

Sub PasteText(text)
  If Len(text) > 0 Then qnRange.PasteStringAsText text
End Sub

' An element holding the text, the range left after it.
Sub InsertWithText(name, text)
  qnRange.InsertElement name
  PasteText text
  qnRange.SelectAfterContainer
End Sub

Function OnStartDocument()
  inSection = False
  qnRange.SelectNodeContents qnDocument.documentElement
  qnRange.Collapse 0
  OnStartDocument = True
End Function

Function OnEndDocument()
  OnEndDocument = True
End Function

Function OnStartParagraph()
  If wordParagraph.Style.NameLocal = "Heading 1" Then
    If inSection Then qnRange.SelectAfterContainer
    qnRange.InsertElement "sect1"
    qnRange.InsertElement "title"
    inSection = True
  Else
    qnRange.InsertElement "para"
  End If
  OnStartParagraph = True
End Function

Function OnEndParagraph()
  qnRange.SelectAfterContainer
  OnEndParagraph = True
End Function

Function OnTextRange()
  PasteText cleanString(wordRange.Text)
  OnTextRange = True
End Function

Function OnBICSRange()
  qnRange.InsertElement "emphasis"
  If wordRange.Font.Bold Then qnRange.ContainerAttribute("role") = "bold"
  PasteText cleanString(wordRange.Text)
  qnRange.SelectAfterContainer
  OnBICSRange = True
End Function

Function NCS_Keyword()
  InsertWithText "literal", cleanString(wordRange.Text)
  NCS_Keyword = True
End Function

Function OnHyperlink()
  qnRange.InsertElement "ulink"
  qnRange.ContainerAttribute("url") = WordObject.obj.Address
  PasteText cleanString(wordRange.Text)
  qnRange.SelectAfterContainer
  OnHyperlink = True
End Function

Function OnFootnote()
  qnRange.InsertElement "footnote"
  InsertWithText "para", Trim(cleanString(WordObject.obj.Range.Text))
  qnRange.SelectAfterContainer
  OnFootnote = True
End Function

' The whole table at once; its paragraphs are then passed over.
Function OnTable()
  Dim table, row, column
  Set table = WordObject.obj
  qnRange.InsertElement "informaltable"
  qnRange.InsertElement "tgroup"
  qnRange.ContainerAttribute("cols") = CStr(table.Columns.Count)
  qnRange.InsertElement "tbody"
  For row = 1 To table.Rows.Count
    qnRange.InsertElement "row"
    For column = 1 To table.Columns.Count
      InsertWithText "entry", cleanString(table.Cell(row, column).Range.Text)
    Next
    qnRange.SelectAfterContainer
  Next
  qnRange.SelectAfterContainer
  qnRange.SelectAfterContainer
  qnRange.SelectAfterContainer
  skipToPosition table.Range.End
  OnTable = True
End Function

' Imports a word-processor document into the active document through the
' DocBook import script. The test fills in @SCRIPT@ and @DOCUMENT@.
Dim convert
Set convert = CreateObject("QnWdExc.WordConvert")
Set convert.qnApplication = Application
Set convert.qnDocument = ActiveDocument
convert.scriptFile = "@SCRIPT@"
If convert.openWordDocument("@DOCUMENT@") Then
  Host.Echo "imported", convert.processWordDocument()
Else
  Host.Echo "not opened"
End If

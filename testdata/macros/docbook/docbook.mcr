<?xml version="1.0"?>
<!DOCTYPE MACROS SYSTEM "macros.dtd">
<MACROS>
<MACRO name="On_Macro_File_Load" lang="VBScript"><![CDATA[
Set root = ActiveDocument.documentElement
root.appendChild ActiveDocument.createComment("macro file loaded")
]]></MACRO>
<MACRO name="On_Document_Open_Complete" lang="VBScript"><![CDATA[
Set root = ActiveDocument.documentElement
root.appendChild ActiveDocument.createComment("document opened")
]]></MACRO>
</MACROS>

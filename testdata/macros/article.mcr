<?xml version="1.0"?>
<!DOCTYPE MACROS SYSTEM "macros.dtd">
<MACROS>
<MACRO name="Fix" key="Ctrl+Shift+F" lang="VBScript"><![CDATA[
Selection.Text = "article"
]]></MACRO>
<MACRO name="On_Macro_File_Load" lang="VBScript"><![CDATA[
x = 1
]]></MACRO>
</MACROS>

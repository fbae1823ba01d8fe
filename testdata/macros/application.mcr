<?xml version="1.0"?>
<!DOCTYPE MACROS SYSTEM "macros.dtd">
<MACROS PROJECTID="AppProject">
<MACRO name="Fix" key="Ctrl+M" lang="VBScript"><![CDATA[
Selection.Text = "app"
]]></MACRO>
<macro name="Tidy" key="Ctrl+T" lang="JScript" tooltip="Tidy up" desc="Tidies the section">a &lt; b;</macro>
<MACRO name="Secret" lang="VBScript" hide="TRUE"></MACRO>
<MACRO name="Shown" lang="VBScript" hide="yes"></MACRO>
<!-- kept as read -->
</MACROS>

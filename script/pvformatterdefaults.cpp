#include "script/pvformatterconfig.h"

namespace {

// Elements are separated by a tab and a blank; values keep their surrounding blanks.
constexpr std::u16string_view kDefaultConfig =
    u"<?xml version=\"1.0\"?>"
    u"<ScriptFormatters>\t "
    u"<JScript>\t "
    u"<CaseSensitive>true</CaseSensitive>\t "
    u"<SubDeclaration> function %s(%s) </SubDeclaration>\t "
    u"<FuncDeclaration> function %s(%s) %s </FuncDeclaration>\t "
    u"<FunctionHeader> function %s_%s(%s) { </FunctionHeader>\t "
    u"<FunctionFooter> } </FunctionFooter>\t "
    u"<SubHeader> function %s_%s(%s) { </SubHeader>\t "
    u"<SubFooter> } </SubFooter>\t "
    u"<Keywords> <![CDATA[break false in this void continue for new true while delete\tfunction null typeof with "
    u"else if return var case debugger export super catch\tdefault extends switch class do finally throw const "
    u"enum import try @cc_on @if]]>\t@elif @else @end @set </Keywords>\t "
    u"<Operators><![CDATA[+-*/^%&|!~?:<>=,]]></Operators>\t "
    u"<KeywordBeginChars>@</KeywordBeginChars>\t "
    u"<StringEscapeChar>\\</StringEscapeChar>\t "
    u"<StringQuotes>\"</StringQuotes>\t "
    u"<SingleLineComment> // </SingleLineComment>\t "
    u"</JScript>\t "
    u"<PerlScript>\t "
    u"<CaseSensitive>true</CaseSensitive>\t "
    u"<SubDeclaration> sub %s(%s) </SubDeclaration>\t "
    u"<FuncDeclaration> sub %s(%s) </FuncDeclaration>\t "
    u"<FunctionHeader> sub %s_%s(%s) { </FunctionHeader>\t "
    u"<FunctionFooter> } </FunctionFooter>\t "
    u"<SubHeader> sub %s_%s(%s) { </SubHeader>\t "
    u"<SubFooter> } </SubFooter>\t "
    u"<Keywords> <![CDATA[sub false for new true while else if]]> </Keywords>\t "
    u"<Operators><![CDATA[+-*/^%&|!~?:<>=,]]></Operators>\t "
    u"<KeywordBeginChars><![CDATA[$&]]></KeywordBeginChars>\t "
    u"<StringEscapeChar><![CDATA[\\]]></StringEscapeChar>\t "
    u"<StringQuotes><![CDATA[\"]]></StringQuotes>\t "
    u"<SingleLineComment> # </SingleLineComment>\t "
    u"</PerlScript>\t "
    u"</ScriptFormatters>";

}  // namespace

std::u16string_view pvDefaultFormatterConfig() { return kDefaultConfig; }

' Uses the library as a script does: by name, through its registered type library.
Option Explicit

Sub Expect(what, actual, expected)
    If actual <> expected Then WScript.Echo "FAILED: " & what & " is " & actual & ", not " & expected
End Sub

Dim formula, copy
Set formula = CreateObject("VelloraReports.ConditionFormula")
Expect "the class name", formula.ClassName, "VelloraReports.ConditionFormula"
Expect "the default syntax", formula.Syntax, 1

formula.Text = "{Orders.Amount} > 100"
formula.Syntax = 2

Set copy = formula.Clone()
Expect "the clone's text", copy.Text, "{Orders.Amount} > 100"
Expect "the clone's syntax", copy.syntax, 2
Expect "equality with the clone", formula.Equals(copy), True

copy.Text = "False"
Expect "equality with the changed clone", formula.Equals(copy), False
Expect "the source's text", formula.Text, "{Orders.Amount} > 100"

WScript.Echo "PASSED"

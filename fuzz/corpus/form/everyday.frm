VERSION 2.00
Begin Form Form1
   Caption         =   "Everyday"
   Begin Quindle Quindle1
      Height          =   2000
      Width           =   2600
   End
End
Option Explicit
Dim Names() As String
Global Total

Static Function Bump (n)
   Dim seen
   seen = seen + n
   Bump = seen
End Function

Sub Form_Load ()
   Dim i, d
   Static calls As Integer
   ReDim Names(3)
   For i = 1 To 40000 Step 9999
      Total = Total + i * i
   Next
   ReDim Preserve Names(UBound(Names) + 2)
   Names(LBound(Names)) = Format$(Total, "#,##0.00;(0);""none""")
   d = 33668.75
   Print Format$(d, "dddd, mmmm d yyyy hh:mm AM/PM"); Tab(40); Spc(2); Format$("abc", ">@@@@")
   Print Format$(-0.05, "0.0E+00"); Format$(12, "Percent"); Format$(0, "Yes/No"); Rnd(-1); Rnd; Rnd(0)
   Randomize 7
   Print Sqr(2); Sgn(-2); Fix(-2.5); Int(-2.5); IsNumeric("1e3"); CSng(Bump(2)); CDbl(Bump(3))
   Quindle1.AddItem Names(0) & Chr$(233)
   Beep
   calls = MsgBox("done")
End Sub

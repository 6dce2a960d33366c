VERSION 2.00
Begin Form Form1
   Caption         =   "Check list"
   ClientHeight    =   2400
   ClientWidth     =   3360
   Begin Quindle Steps
      Height          =   2160
      Left            =   120
      LeftMargin      =   4
      PictureChecked  =   "../todo/done.bmp"
      PictureUnchecked=   "../todo/open.bmp"
      TabIndex        =   0
      Top             =   120
      Width           =   3120
   End
End
' The list lives in C:\CHECKLIST.TXT, one "text",state line per step: read
' when the form loads (written first when it is not there yet) and written
' back when the program ends.
Sub Form_Load ()
   If Dir$("C:\CHECKLIST.TXT") = "" Then
      Open "C:\CHECKLIST.TXT" For Output As #1
      Write #1, "Pack the tent", 0
      Write #1, "Fill the water bottles", 0
      Write #1, "Check the weather", 0
      Close #1
   End If
   Open "C:\CHECKLIST.TXT" For Input As #1
   Do Until EOF(1)
      Input #1, Text$, State%
      Steps.AddItem Text$
      Steps.ItemChecked(Steps.ListCount - 1) = State%
   Loop
   Close #1
   Debug.Print Steps.ListCount; "steps read from "; CurDir$; "CHECKLIST.TXT"
End Sub
Sub Form_Unload (Cancel As Integer)
   F = FreeFile
   Open "C:\CHECKLIST.TXT" For Output As F
   For I = 0 To Steps.ListCount - 1
      Write #F, Steps.ItemText(I), Abs(Steps.ItemChecked(I))
   Next
   Close F
End Sub

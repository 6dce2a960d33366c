VERSION 2.00
Begin Form Form1
   Caption         =   "Tasks"
   ClientHeight    =   2880
   ClientWidth     =   5040
   Begin Quindle Today
      Height          =   2640
      Left            =   120
      Top             =   120
      Width           =   2880
      LeftMargin      =   2
      RightMargin     =   2
      Spacing         =   4
      TextAlign       =   0
      PictureAlign    =   1
      PictureWidth    =   20
      PictureHeight   =   20
      PictureChecked  =   "done.bmp"
      PictureUnchecked=   "todo.bmp"
   End
   Begin Quindle Later
      Height          =   2640
      Left            =   3120
      Top             =   120
      Width           =   1800
      TextAlign       =   2
      PictureAlign    =   0
   End
End
' Two lists: today's tasks with their own check pictures and an important
' one drawn large, and later ones in the default look. Keys and clicks are
' reported; a bad property value is caught by an error handler.
Const Important = 1

Sub Form_Load ()
   Today.iPicture(Important) = LoadPicture("star.ico")
   Today.iPicture(2) = LoadPicture("flag.bmp")
   Today.iFontName(Important) = "Times New Roman"
   Today.iFontSize(Important) = 14
   Today.iFontUnderline(Important) = True
   Today.AddItem "Write the report"
   Today.AddItem "Call the bank"
   Today.AddItem "Water the plants"
   Today.AddItem "Book tickets", 0
   Today.ItemPictureIndex(0) = Important
   Today.ItemFontIndex(0) = Important
   Today.ItemPictureIndex(2) = 2
   Today.ItemForeColor(2) = RGB(0, 128, 0)
   Today.ItemData(1) = 70000
   For i = 1 To 3
      Later.AddItem "Someday" + Str$(i)
   Next i
   Later.ItemBackColor(1) = RGB(255, 224, 224)
   SetAlignment 7
   Debug.Print "Today has"; Today.ListCount; "tasks, Later"; Later.ListCount
End Sub

Sub SetAlignment (Value As Integer)
   On Error GoTo Refused
   Today.TextAlign = Value
   Exit Sub
Refused:
   Debug.Print "TextAlign ="; Value; "refused: error"; Err; "- "; Error$
   Resume Next
End Sub

Sub Today_Click ()
   Debug.Print "Selected "; Today.ItemText(Today.ListIndex)
End Sub

Sub Today_KeyDown (KeyCode As Integer, Shift As Integer)
   If KeyCode = 46 Then Debug.Print "Delete is not allowed": KeyCode = 0
End Sub

Sub Today_ItemChecked (I As Integer)
   Debug.Print "Done: "; Today.ItemText(I)
End Sub

Sub Today_ItemUnchecked (I As Integer)
   Debug.Print "Again: "; Today.ItemText(I)
End Sub

Sub Later_DblClick ()
   Debug.Print "Later item"; Later.ListIndex; "double clicked"
End Sub

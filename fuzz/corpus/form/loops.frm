VERSION 2.00
Begin Form Form1
   Caption         =   "Loops"
   ClientHeight    =   2400
   ClientWidth     =   3000
   Begin Quindle List1
      Height          =   2000
      Left            =   120
      Top             =   120
      Width           =   2600
   End
End
Dim p
Dim n As Integer

Sub Form_Load ()
   For i = 0 To 5
      List1.AddItem "Item" & Str$(i), 0
   Next i
   List1.iFontName(1) = "Arial"
   List1.iFontSize(1) = 12
   List1.ItemFontIndex(2) = 1
   List1.ListIndex = 1
   Set p = LoadPicture("")
   Do While n < 100
      p = LoadPicture()
      n = n + 1
   Loop
End Sub

Sub List1_ItemChecked (I As Integer)
   Print I; List1.ItemChecked(I); List1.ItemText(I); List1.ListCount
   List1.RemoveItem I
   While 1
   Wend
End Sub

Sub List1_ItemUnchecked (I As Integer)
   List1.ItemChecked(I) = True
End Sub

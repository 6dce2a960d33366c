VERSION 2.00
Begin Form Form1
   Caption         =   "Groceries"
   ClientHeight    =   2400
   ClientWidth     =   3240
   Begin Quindle Quindle1
      Height          =   2160
      Left            =   120
      Top             =   120
      Width           =   3000
      LeftMargin      =   4
      Spacing         =   6
      TextAlign       =   1
      PictureAlign    =   1
      PictureChecked  =   "check.bmp"
      PictureUnchecked=   "uncheck.bmp"
   End
End
' A shopping list: pictures from the picture table, fonts from the font
' table, item colours, and the check events keeping count.

Sub Form_Load ()
   Quindle1.iPicture(1) = LoadPicture("apple.bmp")
   Quindle1.iPicture(2) = LoadPicture("bread.bmp")
   Quindle1.iPicture(3) = LoadPicture("milk.bmp")
   Quindle1.iPicture(4) = LoadPicture("carrot.bmp")
   Quindle1.iFontName(1) = "Times New Roman"
   Quindle1.iFontSize(1) = 12
   Quindle1.iFontBold(1) = True
   Quindle1.iFontName(2) = "Courier New"
   Quindle1.iFontItalic(2) = True

   AddGrocery "Apples", 1, 1
   AddGrocery "Bread", 2, -1
   AddGrocery "Milk", 3, 2
   AddGrocery "Carrots", 4, -1
   Quindle1.ItemForeColor(1) = RGB(128, 64, 0)
   Quindle1.ItemForeColor(2) = RGB(0, 0, 160)
   Quindle1.ItemBackColor(3) = QBColor(14)
   Quindle1.ItemChecked(1) = True

   ' Asking for an item that is not there is an error the program can take.
   On Error Resume Next
   Quindle1.ItemText(9) = "Cheese"
   If Err Then Debug.Print "No item 9: error"; Err; "- "; Error$
End Sub

Sub AddGrocery (Name As String, Picture As Integer, Font As Integer)
   Quindle1.AddItem Name
   i = Quindle1.ListCount - 1
   Quindle1.ItemPictureIndex(i) = Picture
   Quindle1.ItemFontIndex(i) = Font
End Sub

' Every assignment of ItemChecked raises an event, also one that changes
' nothing: the basket is counted, not added to and taken from.
Function Basket () As Integer
   For i = 0 To Quindle1.ListCount - 1
      If Quindle1.ItemChecked(i) <> 0 Then n = n + 1
   Next
   Basket = n
End Function

Sub Quindle1_ItemChecked (I As Integer)
   Debug.Print "Into the basket: "; Quindle1.ItemText(I); ","; Basket(); "in all"
End Sub

Sub Quindle1_ItemUnchecked (I As Integer)
   Debug.Print "Back on the shelf: "; Quindle1.ItemText(I); ","; Basket(); "in all"
End Sub

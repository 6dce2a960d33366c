VERSION 2.00
Begin Form Form1
   Caption         =   "Items"
   ClientHeight    =   1800
   ClientWidth     =   3240
   Begin Quindle Quindle1
      Height          =   1560
      Left            =   120
      Top             =   120
      Width           =   3000
      PictureChecked  =   "../../examples/groceries/check.bmp"
      PictureUnchecked=   "../../examples/groceries/uncheck.bmp"
   End
End
' Item colours, a table font and table pictures; item 2 is selected.
Sub Form_Load ()
   Quindle1.iFontName(1) = "Times New Roman"
   Quindle1.iFontSize(1) = 12
   Quindle1.iFontItalic(1) = True
   Quindle1.iPicture(1) = LoadPicture("../../examples/groceries/milk.bmp")
   Quindle1.iPicture(2) = LoadPicture("../../examples/groceries/bread.bmp")
   Quindle1.AddItem "Default look"
   Quindle1.AddItem "Own colours"
   Quindle1.AddItem "Selected"
   Quindle1.AddItem "Times, italic"
   Quindle1.ItemForeColor(1) = RGB(0, 0, 160)
   Quindle1.ItemBackColor(1) = QBColor(14)
   Quindle1.ItemPictureIndex(1) = 1
   Quindle1.ItemPictureIndex(2) = 2
   Quindle1.ItemFontIndex(3) = 1
   Quindle1.ItemChecked(3) = True
   Quindle1.ListIndex = 2
End Sub

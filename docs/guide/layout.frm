VERSION 2.00
Begin Form Form1
   Caption         =   "Layout"
   ClientHeight    =   1200
   ClientWidth     =   3240
   Begin Quindle Quindle1
      Height          =   960
      Left            =   120
      Top             =   120
      Width           =   3000
      LeftMargin      =   12
      RightMargin     =   12
      Spacing         =   10
      TextAlign       =   1
      PictureAlign    =   1
      PictureChecked  =   "../../examples/groceries/check.bmp"
      PictureUnchecked=   "../../examples/groceries/uncheck.bmp"
   End
End
' Wide margins and spacing, so each part of a row can be seen.
Sub Form_Load ()
   Quindle1.iPicture(1) = LoadPicture("../../examples/groceries/apple.bmp")
   Quindle1.AddItem "Apples"
   Quindle1.AddItem "Pears"
   Quindle1.ItemPictureIndex(0) = 1
   Quindle1.ItemChecked(0) = True
   Quindle1.ItemBackColor(0) = RGB(255, 255, 192)
   Quindle1.ItemBackColor(1) = RGB(255, 255, 192)
End Sub

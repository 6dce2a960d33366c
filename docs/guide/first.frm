VERSION 2.00
Begin Form Form1
   Caption         =   "Packing"
   ClientHeight    =   1560
   ClientWidth     =   2640
   Begin Quindle Quindle1
      Height          =   1320
      Left            =   120
      Top             =   120
      Width           =   2400
      PictureChecked  =   "../../examples/groceries/check.bmp"
      PictureUnchecked=   "../../examples/groceries/uncheck.bmp"
   End
End
Sub Form_Load ()
   Quindle1.AddItem "Passport"
   Quindle1.AddItem "Tickets"
   Quindle1.AddItem "Charger"
   Quindle1.ItemChecked(1) = True
End Sub
Sub Quindle1_ItemChecked (I As Integer)
   Print "Packed: "; Quindle1.ItemText(I)
End Sub

VERSION 2.00
Begin Form Form1
   ClientHeight    =   1200
   ClientWidth     =   1600
   Begin Quindle Quindle1
      Height          =   900
      Left            =   60
      Top             =   60
      Width           =   1400
   End
End

VERSION 2.00
Begin Form Form1
   Begin Quindle Q
      LeftMargin = "x"
   End
Sub Form_Load (
   Q.AddItem

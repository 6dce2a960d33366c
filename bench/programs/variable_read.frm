VERSION 2.00
Begin Form Form1
   Begin Quindle Quindle1
   End
End
' The property read's loop with a variable read in its place.

Sub Form_Load ()
   Dim n As Long, i As Long, total As Long, count As Long
   n = Val(Command$)
   If n = 0 Then n = 200000
   Quindle1.AddItem "one"
   count = Quindle1.ListCount
   For i = 1 To n
      total = total + count
   Next
   Print total
   End
End Sub

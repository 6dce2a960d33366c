VERSION 2.00
Begin Form Form1
   Begin Quindle Quindle1
   End
End
' A host property read in a loop: Quindle1.ListCount.

Sub Form_Load ()
   Dim n As Long, i As Long, total As Long
   n = Val(Command$)
   If n = 0 Then n = 200000
   Quindle1.AddItem "one"
   For i = 1 To n
      total = total + Quindle1.ListCount
   Next
   Print total
   End
End Sub

VERSION 2.00
Begin Form Form1
End
' Integer arithmetic in a loop: Long locals, *, + and Mod.

Sub Form_Load ()
   Dim n As Long, i As Long, s As Long
   n = Val(Command$)
   If n = 0 Then n = 1000000
   For i = 1 To n
      s = (s + i * 7) Mod 1000003
   Next
   Print s
   End
End Sub

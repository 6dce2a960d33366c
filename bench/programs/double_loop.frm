VERSION 2.00
Begin Form Form1
End
' Double arithmetic in a loop: Sqr and division.

Sub Form_Load ()
   Dim n As Long, i As Long, x As Double
   n = Val(Command$)
   If n = 0 Then n = 1000000
   For i = 1 To n
      x = x + Sqr(i) / (i + 1)
   Next
   Print Int(x)
   End
End Sub

VERSION 2.00
Begin Form Form1
End
' An array filled and summed, twenty times over.

Sub Form_Load ()
   Dim n As Long, r As Integer, i As Long, total As Double
   n = Val(Command$)
   If n = 0 Then n = 30000
   ReDim a(1 To n) As Long
   For r = 1 To 20
      For i = 1 To n
         a(i) = i * 3 + r
      Next
      For i = 1 To n
         total = total + a(i)
      Next
   Next
   Print total
   End
End Sub

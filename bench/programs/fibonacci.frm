VERSION 2.00
Begin Form Form1
End
' Recursive calls: Fibonacci of 22 to 27.

Function Fib (ByVal k As Long) As Long
   If k < 2 Then
      Fib = k
   Else
      Fib = Fib(k - 1) + Fib(k - 2)
   End If
End Function

Sub Form_Load ()
   Dim n As Long, k As Long, total As Long
   n = Val(Command$)
   If n = 0 Then n = 27
   For k = 22 To n
      total = total + Fib(k)
   Next
   Print total
   End
End Sub

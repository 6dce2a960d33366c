VERSION 2.00
Begin Form Form1
End
' A string built one character at a time, ten times over.

Sub Form_Load ()
   Dim n As Long, r As Integer, i As Long, s As String, total As Long
   n = Val(Command$)
   If n = 0 Then n = 40000
   For r = 1 To 10
      s = ""
      For i = 1 To n
         s = s & Chr$(65 + i Mod 26)
      Next
      total = total + Len(s) + Asc(Right$(s, 1))
   Next
   Print total
   End
End Sub

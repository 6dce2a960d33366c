VERSION 2.00
Begin Form Form1
End
' A long text read a character at a time with Mid$ and searched with InStr.

Sub Form_Load ()
   Dim n As Long, r As Integer, i As Long, t As String, hits As Long, p As Long
   n = Val(Command$)
   If n = 0 Then n = 50000
   t = String$(n - 5, "a") & "wordy"
   For r = 1 To 10
      For i = 1 To n
         If Mid$(t, i, 1) = "w" Then hits = hits + i
      Next
      p = 1
      Do
         p = InStr(p, t, "a")
         If p = 0 Or p > 200 Then Exit Do
         hits = hits + 1
         p = p + 1
      Loop
      hits = hits + InStr(t, "word")
   Next
   Print hits
   End
End Sub

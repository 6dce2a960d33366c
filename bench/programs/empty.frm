VERSION 2.00
Begin Form Form1
End
' Nothing but the start and the end: the cost of a run's start.

Sub Form_Load ()
   End
End Sub

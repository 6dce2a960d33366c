VERSION 2.00
Begin Form Form1
End
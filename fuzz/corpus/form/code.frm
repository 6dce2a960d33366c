VERSION 2.00
Begin Form Form1
   Caption         =   "Code"
   ClientHeight    =   2400
   ClientWidth     =   3000
   Begin Quindle List1
      Height          =   2000
      Left            =   120
      Top             =   120
      Width           =   2600
      TextAlign       =   1
      Spacing         =   3
   End
End
Dim n As Integer
Const Big = 70000

Function Twice (x As Integer) As Integer
   Twice = x * 2
End Function

Sub Form_Load ()
   On Error GoTo Oops
   For i = 0 To 3
      List1.AddItem "Item " & Str$(i)
   Next i
   If List1.ListCount > 2 Then
      List1.ItemChecked(1) = True
   Else
      Print "few"
   End If
   List1.ItemData(0) = Big
   n = Twice(List1.ListCount)
   Print n; List1.ItemText(0)
   List1.RemoveItem 9
   Exit Sub
Oops:
   Print "Error"; Err; Error$(Err)
   Resume Next
End Sub

Sub List1_ItemChecked (I As Integer)
   Print "checked"; I
End Sub

' Routines the two forms share: the list is kept in MainForm's Quindle,
' the dialog asks for one item and leaves its answer here.
Global NewItem As String   ' what the Add dialog gave, "" when cancelled
Global Const MaxItems = 12

' An item as the list shows it: trimmed, the first letter upper case.
Function Tidy (ByVal Text As String) As String
   Text = Trim$(Text)
   If Len(Text) > 0 Then Text = UCase$(Left$(Text, 1)) & Mid$(Text, 2)
   Tidy = Text
End Function

' The count of checked items of a list, for the caption.
Function CheckedCount (List As Control) As Integer
   Dim i As Integer, n As Integer
   For i = 0 To List.ListCount - 1
      If List.ItemChecked(i) Then n = n + 1
   Next i
   CheckedCount = n
End Function

Sub ShowCount (List As Control, Where As Control)
   Where.Caption = CheckedCount(List) & " of " & List.ListCount & " in the basket"
End Sub

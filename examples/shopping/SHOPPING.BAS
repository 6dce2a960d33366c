' Routines the two forms share: the list is kept in MainForm's Quindle,
' the dialog asks for one item and leaves its answer here.
Global NewItem As String   ' what the Add dialog gave, "" when cancelled
Global Const MaxItems = 12
' The list the program starts with: [Items] Item1=, Item2=, ... on its drive.
Global Const ListFile = "C:\SHOPPING.INI"

Declare Function GetPrivateProfileString Lib "Kernel" (ByVal Section As String, ByVal KeyName As String, ByVal Fallback As String, ByVal Answer As String, ByVal Size As Integer, ByVal FileName As String) As Integer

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

' The items of ListFile's [Items] section into the list, Item1 first, up to
' the first key that is missing; Bread and Milk when the file gives none.
Sub LoadItems (List As Control)
   Dim n As Integer, Length As Integer, Answer As String
   For n = 1 To MaxItems
      Answer = String$(64, 0)
      Length = GetPrivateProfileString("Items", "Item" & n, "", Answer, Len(Answer), ListFile)
      If Length = 0 Then Exit For
      List.AddItem Tidy(Left$(Answer, Length))
   Next n
   If List.ListCount = 0 Then
      List.AddItem "Bread"
      List.AddItem "Milk"
   End If
End Sub

VERSION 2.00
Begin Form Form1
   Caption         =   "Packing"
   ClientHeight    =   3240
   ClientWidth     =   5040
   Begin Quindle Home
      Height          =   2160
      Left            =   120
      Top             =   120
      Width           =   2280
      Tag             =   "home"
   End
   Begin Quindle Bag
      Height          =   2160
      Left            =   2640
      Top             =   120
      Width           =   2280
      Tag             =   "bag"
   End
   Begin Label Packed
      Caption         =   "Nothing packed"
      Height          =   360
      Left            =   120
      Top             =   2400
      Width           =   2280
   End
   Begin Label Bin
      Caption         =   "Drop here to forget an item"
      Height          =   600
      Left            =   2640
      Top             =   2400
      Width           =   2280
      BorderStyle     =   1
   End
End
' Things to take on a trip: drag an item from home into the bag, or back,
' or onto the bin to forget it. A list starts the drag when it is pressed,
' after it has selected the item; the list the pointer is over turns yellow.
Sub Form_Load ()
   Home.AddItem "Passport"
   Home.AddItem "Tickets"
   Home.AddItem "Toothbrush"
   Home.AddItem "Umbrella"
   Home.AddItem "Map"
End Sub

Sub Home_MouseDown (Button As Integer, Shift As Integer, X As Single, Y As Single)
   If Home.ListCount > 0 Then Home.Drag 1
End Sub

Sub Bag_MouseDown (Button As Integer, Shift As Integer, X As Single, Y As Single)
   If Bag.ListCount > 0 Then Bag.Drag 1
End Sub

' Moves the item the source list has selected into a list (or nowhere).
Sub MoveItem (Source As Control, Into As Control)
   Dim I As Integer
   I = Source.ListIndex
   If I < 0 Then Exit Sub
   If Not (Into Is Source) Then
      Into.AddItem Source.ItemText(I)
      Debug.Print Source.ItemText(I); " from "; Source.Tag; " to "; Into.Tag
      Source.RemoveItem I
   End If
   If Bag.ListCount = 0 Then
      Packed.Caption = "Nothing packed"
   Else
      Packed.Caption = Bag.ListCount & " packed"
   End If
End Sub

Sub Light (Target As Control, State As Integer)
   If State = 0 Then Target.BackColor = RGB(255, 255, 192)
   If State = 1 Then Target.BackColor = RGB(255, 255, 255)
End Sub

Sub Home_DragOver (Source As Control, X As Single, Y As Single, State As Integer)
   Light Home, State
End Sub

Sub Bag_DragOver (Source As Control, X As Single, Y As Single, State As Integer)
   Light Bag, State
End Sub

Sub Home_DragDrop (Source As Control, X As Single, Y As Single)
   Light Home, 1
   MoveItem Source, Home
End Sub

Sub Bag_DragDrop (Source As Control, X As Single, Y As Single)
   Light Bag, 1
   MoveItem Source, Bag
End Sub

Sub Bin_DragDrop (Source As Control, X As Single, Y As Single)
   If TypeOf Source Is Quindle And Source.ListIndex >= 0 Then
      Debug.Print "forgot "; Source.ItemText(Source.ListIndex)
      Source.RemoveItem Source.ListIndex
   End If
End Sub

Sub Form_DragDrop (Source As Control, X As Single, Y As Single)
   Debug.Print "dropped between the lists"
End Sub

VERSION 2.00
Begin Form Form1
   Caption         =   "To do"
   ClientHeight    =   3480
   ClientWidth     =   4320
   Begin TextBox NewTask
      Height          =   285
      Left            =   120
      TabIndex        =   0
      Text            =   ""
      Top             =   120
      Width           =   2655
   End
   Begin CommandButton AddButton
      Caption         =   "Add"
      Default         =   -1  'True
      Height          =   375
      Left            =   2880
      TabIndex        =   1
      Top             =   75
      Width           =   1320
   End
   Begin Quindle Tasks
      Height          =   2340
      Left            =   120
      TabIndex        =   2
      Top             =   540
      Width           =   2655
      LeftMargin      =   4
      Spacing         =   6
      TextAlign       =   1
      PictureAlign    =   1
      PictureChecked  =   "done.bmp"
      PictureUnchecked=   "open.bmp"
   End
   Begin CommandButton RemoveButton
      Caption         =   "Remove done"
      Height          =   375
      Left            =   2880
      TabIndex        =   3
      Top             =   540
      Width           =   1320
   End
   Begin Label Count
      Caption         =   ""
      Height          =   255
      Left            =   120
      TabIndex        =   4
      Top             =   3030
      Width           =   2655
   End
End
' A to-do list: type a task and press Enter (Add is the Default button),
' check what is done with a double click or Space, and Remove done takes
' the checked tasks away. The label keeps count.

Sub Form_Load ()
   Tasks.AddItem "Water the plants"
   Tasks.AddItem "Post the letter"
   AddButton.Enabled = False
   UpdateCount
End Sub

Sub NewTask_Change ()
   AddButton.Enabled = Len(Trim$(NewTask.Text)) > 0
End Sub

Sub AddButton_Click ()
   Tasks.AddItem Trim$(NewTask.Text)
   NewTask.Text = ""
   NewTask.SetFocus
   UpdateCount
End Sub

Sub RemoveButton_Click ()
   Dim i As Integer
   For i = Tasks.ListCount - 1 To 0 Step -1
      If Tasks.ItemChecked(i) Then Tasks.RemoveItem i
   Next i
   UpdateCount
End Sub

Sub Tasks_ItemChecked (I As Integer)
   UpdateCount
End Sub

Sub Tasks_ItemUnchecked (I As Integer)
   UpdateCount
End Sub

Sub UpdateCount ()
   Dim i As Integer
   Dim done As Integer
   For i = 0 To Tasks.ListCount - 1
      If Tasks.ItemChecked(i) Then done = done + 1
   Next i
   Count.Caption = done & " of " & Tasks.ListCount & " done"
End Sub

Sub Form_Unload (Cancel As Integer)
   Debug.Print Tasks.ListCount; "tasks left"
End Sub

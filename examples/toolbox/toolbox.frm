VERSION 2.00
Begin Form Toolbox
   BackColor       =   &H00FFFFFF&
   Caption         =   "Toolbox"
   ClientHeight    =   8280
   ClientWidth     =   6240
   Begin Timer Tick
      Interval        =   250
      Left            =   4200
      Top             =   2400
   End
   Begin CommonDialog Saver
      DefaultExt      =   "txt"
      Filter          =   "Orders (*.txt)|*.txt"
      Left            =   4800
      Top             =   2400
   End
   Begin HScrollBar Speed
      Height          =   255
      LargeChange     =   2
      Left            =   2040
      Max             =   10
      Min             =   1
      Top             =   3120
      Value           =   4
      Width           =   3975
   End
   Begin Shape Sun
      BackColor       =   &H0000FFFF&
      BackStyle       =   1  'Opaque
      BorderColor     =   &H000080FF&
      BorderWidth     =   2
      Height          =   900
      Left            =   3480
      Shape           =   3  'Circle
      Top             =   150
      Width           =   900
   End
   Begin Shape Border
      BorderColor     =   &H00800000&
      BorderStyle     =   3  'Dot
      Height          =   2700
      Left            =   150
      Top             =   150
      Width           =   3150
   End
   Begin Line Ground
      BorderColor     =   &H00008000&
      BorderWidth     =   3
      X1              =   3360
      X2              =   4650
      Y1              =   1950
      Y2              =   1950
   End
   Begin Label Counter
      Caption         =   "Ticks: 0"
      Height          =   255
      Left            =   3480
      Top             =   2250
      Width           =   1215
   End
   Begin Label Title
      AutoSize        =   -1  'True
      BackStyle       =   0  'Transparent
      Caption         =   "Order a sandwich"
      Left            =   120
      Top             =   3120
   End
   Begin Frame SizeFrame
      Caption         =   "Size"
      Height          =   1215
      Left            =   120
      TabIndex        =   0
      Top             =   3480
      Width           =   1695
      Begin OptionButton Small
         Caption         =   "Small"
         Height          =   255
         Left            =   120
         TabIndex        =   1
         Top             =   300
         Width           =   1335
      End
      Begin OptionButton Large
         Caption         =   "Large"
         Height          =   255
         Left            =   120
         TabIndex        =   2
         Top             =   660
         Value           =   -1  'True
         Width           =   1335
      End
   End
   Begin ListBox Fillings
      Height          =   1200
      Left            =   2040
      MultiSelect     =   1  'Simple
      Sorted          =   -1  'True
      TabIndex        =   3
      Top             =   3480
      Width           =   1935
   End
   Begin ListBox Breads
      Height          =   1200
      Left            =   4200
      TabIndex        =   4
      Top             =   3480
      Width           =   1815
   End
   Begin CheckBox Toasted
      Caption         =   "Toasted"
      Height          =   255
      Left            =   120
      TabIndex        =   5
      Top             =   4920
      Width           =   1695
   End
   Begin TextBox Notes
      Height          =   855
      Left            =   2040
      MultiLine       =   -1  'True
      ScrollBars      =   2  'Vertical
      TabIndex        =   6
      Text            =   ""
      Top             =   4920
      Width           =   3975
   End
   Begin CommandButton Order
      Caption         =   "Order"
      Height          =   375
      Left            =   120
      TabIndex        =   7
      Top             =   5400
      Width           =   1695
   End
   Begin ComboBox Drinks
      Height          =   315
      Left            =   4560
      Style           =   2  'Dropdown List
      TabIndex        =   8
      Top             =   150
      Width           =   1560
   End
   Begin DriveListBox Drives
      Left            =   120
      TabIndex        =   9
      Top             =   6960
      Width           =   1695
   End
   Begin DirListBox Folders
      Height          =   1200
      Left            =   2040
      TabIndex        =   10
      Top             =   6960
      Width           =   1935
   End
   Begin FileListBox Files
      Height          =   1200
      Left            =   4200
      Pattern         =   "*.frm;*.bas"
      TabIndex        =   11
      Top             =   6960
      Width           =   1815
   End
   Begin PictureBox Plate
      AutoRedraw      =   -1  'True
      BackColor       =   &H00C0FFFF&
      Height          =   1050
      Left            =   4800
      ScaleHeight     =   68
      ScaleMode       =   3  'Pixel
      ScaleWidth      =   84
      TabIndex        =   12
      Top             =   600
      Width           =   1290
      Begin Image Loaf
         Height          =   480
         Left            =   390
         Stretch         =   -1  'True
         Top             =   150
         Width           =   480
      End
   End
   Begin Label Summary
      BorderStyle     =   1  'Fixed Single
      Caption         =   ""
      Height          =   855
      Left            =   120
      Top             =   5940
      Width           =   5895
   End
   Begin Menu mnuOrder
      Caption         =   "&Order"
      Begin Menu mnuPlace
         Caption         =   "&Place order"
         Shortcut        =   ^P
      End
      Begin Menu mnuToasted
         Caption         =   "&Toasted"
      End
      Begin Menu mnuOrderBar
         Caption         =   "-"
      End
      Begin Menu mnuClear
         Caption         =   "&Clear notes"
         Shortcut        =   ^L
      End
      Begin Menu mnuSave
         Caption         =   "&Save order..."
      End
   End
   Begin Menu mnuHelp
      Caption         =   "&Help"
      Begin Menu mnuAbout
         Caption         =   "&About..."
      End
   End
End
Dim ticks As Integer

Sub Form_Load ()
   AutoRedraw = True
   ScaleMode = 3
   ' A bar chart of boxes, a pie and an ellipse, drawn once on the persistent picture.
   For i = 0 To 4
      Line (24 + i * 30, 150)-Step(20, -(20 + i * 18)), QBColor(9 + i), BF
      Line (24 + i * 30, 150)-Step(20, -(20 + i * 18)), RGB(0, 0, 0), B
   Next
   FillStyle = 0
   FillColor = RGB(255, 128, 0)
   Circle (60, 55), 30, RGB(0, 0, 0), -0.7, -5.5
   FillColor = RGB(128, 0, 255)
   Circle (150, 30), 36, RGB(0, 0, 0), , , 0.5
   Fillings.AddItem "Tomato"
   Fillings.AddItem "cheese"
   Fillings.AddItem "Ham"
   Fillings.AddItem "lettuce"
   Fillings.AddItem "egg"
   Fillings.AddItem "Avocado"
   Breads.AddItem "White"
   Breads.AddItem "Brown"
   Breads.AddItem "Rye"
   Breads.ListIndex = 1
   Drinks.AddItem "Water"
   Drinks.AddItem "Tea"
   Drinks.AddItem "Coffee"
   ' A plate in a picture box, drawn on its own persistent picture, under a
   ' loaf stretched to twice its size.
   Plate.FillStyle = 0
   Plate.FillColor = RGB(255, 255, 255)
   Plate.Circle (42, 28), 30, RGB(128, 128, 128), , , 0.6
   Plate.CurrentX = 26: Plate.CurrentY = 52
   Plate.Print "Bread"
   Loaf.Picture = LoadPicture("BREAD.BMP")
End Sub

Sub Tick_Timer ()
   ' Each tick plants a dot on the ground and counts.
   ticks = ticks + 1
   Counter.Caption = "Ticks: " & ticks
   DrawWidth = 5
   PSet (230 + ticks * 12, 122), RGB(0, 128, 0)
   DrawWidth = 1
   If ticks = 6 Then Tick.Enabled = False
End Sub
Sub Order_Click ()
   Dim s As String, i As Integer
   If Large.Value Then s = "Large" Else s = "Small"
   s = s & " on " & Breads.Text
   If Toasted.Value = 1 Then s = s & ", toasted"
   s = s & " with"
   For i = 0 To Fillings.ListCount - 1
      If Fillings.Selected(i) Then s = s & " " & Fillings.List(i)
   Next
   If Notes.Text <> "" Then s = s & " (" & Notes.Text & ")"
   If Drinks.ListIndex >= 0 Then s = s & ", and " & Drinks.Text
   Summary.Caption = s
   Debug.Print s
End Sub
Sub Drives_Change ()
   Folders.Path = Drives.Drive
End Sub
Sub Folders_Change ()
   Files.Path = Folders.Path
End Sub
Sub mnuPlace_Click ()
   Order_Click
End Sub
Sub mnuToasted_Click ()
   ' The check box and the menu item say the same.
   Toasted.Value = 1 - Toasted.Value
End Sub
Sub Toasted_Click ()
   mnuToasted.Checked = Toasted.Value = 1
End Sub
Sub mnuClear_Click ()
   Notes.Text = ""
End Sub
Sub Speed_Change ()
   Tick.Interval = 1000 \ Speed.Value
End Sub
Sub mnuSave_Click ()
   On Error GoTo NotSaved
   Saver.CancelError = True
   Saver.FileName = "ORDER.TXT"
   Saver.Action = 2
   Open Saver.FileName For Output As #1
   Print #1, Summary.Caption
   Close #1
NotSaved:
End Sub
Sub mnuAbout_Click ()
   Debug.Print "Toolbox: every control of the host"
End Sub

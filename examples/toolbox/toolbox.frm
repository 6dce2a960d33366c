VERSION 2.00
Begin Form Toolbox
   BackColor       =   &H00FFFFFF&
   Caption         =   "Toolbox"
   ClientHeight    =   3000
   ClientWidth     =   4800
   Begin Timer Tick
      Interval        =   250
      Left            =   4200
      Top             =   2400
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

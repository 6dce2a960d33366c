VERSION 2.00
Begin Form Form1
   Caption         =   "Finder"
   ClientHeight    =   2880
   ClientWidth     =   3360
   Begin TextBox Search
      Height          =   285
      Left            =   120
      TabIndex        =   0
      Text            =   ""
      Top             =   120
      Width           =   3120
   End
   Begin Quindle Plants
      Height          =   2220
      Left            =   120
      TabIndex        =   1
      Top             =   540
      Width           =   3120
   End
End
' The system's own functions through Declare: the list box finds the text
' typed (LB_FINDSTRING, a prefix in any case), and the last search is kept
' in FINDER.INI in the Windows folder (C:\WINDOWS on the program's drive).
Declare Function SendMessage Lib "User" (ByVal hWnd As Integer, ByVal wMsg As Integer, ByVal wParam As Integer, lParam As Any) As Long
Declare Function GetPrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As String, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Integer, ByVal lpFileName As String) As Integer
Declare Function WritePrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As String, ByVal lpString As String, ByVal lplFileName As String) As Integer
Const LB_FINDSTRING = &H410
Sub Form_Load ()
   Plants.AddItem "Basil"
   Plants.AddItem "Chives"
   Plants.AddItem "Mint"
   Plants.AddItem "Parsley"
   Plants.AddItem "Sage"
   Last$ = String$(64, 0)
   N = GetPrivateProfileString("Finder", "Last", "", Last$, Len(Last$), "FINDER.INI")
   Search.Text = Left$(Last$, N)
End Sub
Sub Search_Change ()
   Found = SendMessage(Plants.hWnd, LB_FINDSTRING, -1, ByVal Search.Text)
   If Search.Text <> "" And Found >= 0 Then
      Plants.ListIndex = Found
      Debug.Print Search.Text; " finds "; Plants.ItemText(Found)
   End If
End Sub
Sub Form_Unload (Cancel As Integer)
   N = WritePrivateProfileString("Finder", "Last", Search.Text, "FINDER.INI")
End Sub

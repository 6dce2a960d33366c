/* Pixels of the GDI drawing calls: lines, pen styles, rectangles, ellipses,
   arcs, pies, chords and polygons under each mix mode. One source, built
   twice: for Wine with mingw-w64 and against the project's windows.h.
   Prints "name: value" lines; a shape's pixels are rows of characters, '.'
   for the white ground, '#' for the pen, 'o' for the brush, 'b' for the
   background colour and '?' for anything else. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#ifdef _WIN32
#define MOVETO(dc, x, y) MoveToEx(dc, x, y, NULL)
#else
#define MOVETO(dc, x, y) MoveTo(dc, x, y)
#endif

#define PEN_COLOR RGB(0, 0, 0)
#define BRUSH_COLOR RGB(255, 0, 0)
#define BK_COLOR RGB(0, 0, 255)
#define WHITE RGB(255, 255, 255)

static HDC canvasDC;
static HBITMAP canvasBitmap;
static HGDIOBJ oldBitmap;

static void clear(void) {
  RECT all = {0, 0, 48, 24};
  HBRUSH white = CreateSolidBrush(WHITE);
  FillRect(canvasDC, &all, white);
  DeleteObject(white);
  MOVETO(canvasDC, 0, 0);
}

static char cellOf(COLORREF c) {
  if (c == WHITE) return '.';
  if (c == PEN_COLOR) return '#';
  if (c == BRUSH_COLOR) return 'o';
  if (c == BK_COLOR) return 'b';
  return '?';
}

/* The rows of the canvas's top-left w x h pixels, '|' between rows. */
static void printShape(const char *name, int w, int h) {
  int x, y;
  printf("%s:", name);
  for (y = 0; y < h; y++) {
    putchar(y ? '|' : ' ');
    for (x = 0; x < w; x++) putchar(cellOf(GetPixel(canvasDC, x, y)));
  }
  putchar('\n');
}

/* Selects a new pen and brush, answering nothing; dropped by unselect. */
static HPEN pen;
static HBRUSH brush;
static void selectTools(int style, int width, int hollow) {
  pen = CreatePen(style, width, PEN_COLOR);
  brush = hollow ? (HBRUSH)GetStockObject(NULL_BRUSH) : CreateSolidBrush(BRUSH_COLOR);
  SelectObject(canvasDC, pen);
  SelectObject(canvasDC, brush);
}
static void unselect(void) {
  SelectObject(canvasDC, GetStockObject(BLACK_PEN));
  SelectObject(canvasDC, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}

static void lineRows(void) {
  static const int ends[][4] = {{1, 1, 11, 5},  {11, 5, 1, 1}, {1, 1, 5, 11}, {5, 11, 1, 1},
                                {1, 1, 11, 11}, {11, 1, 1, 11}, {1, 6, 11, 6}, {11, 6, 1, 6},
                                {1, 1, 11, 3},  {11, 3, 1, 1},  {1, 10, 11, 2}, {2, 1, 3, 11}};
  char name[64];
  unsigned i;
  for (i = 0; i < sizeof ends / sizeof ends[0]; i++) {
    clear();
    selectTools(PS_SOLID, 1, 1);
    MOVETO(canvasDC, ends[i][0], ends[i][1]);
    LineTo(canvasDC, ends[i][2], ends[i][3]);
    unselect();
    snprintf(name, sizeof name, "line_%d_%d_%d_%d", ends[i][0], ends[i][1], ends[i][2], ends[i][3]);
    printShape(name, 13, 13);
  }
}

static void penStyleRows(void) {
  static const char *names[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "null", "insideframe"};
  char name[64];
  int style, mode;
  for (mode = 0; mode < 2; mode++)
    for (style = 0; style <= 6; style++) {
      clear();
      SetBkColor(canvasDC, BK_COLOR);
      SetBkMode(canvasDC, mode ? TRANSPARENT : OPAQUE);
      selectTools(style, 1, 1);
      MOVETO(canvasDC, 0, 0);
      LineTo(canvasDC, 48, 0);
      MOVETO(canvasDC, 0, 2);
      LineTo(canvasDC, 20, 2);
      LineTo(canvasDC, 20, 7);
      unselect();
      SetBkMode(canvasDC, OPAQUE);
      SetBkColor(canvasDC, WHITE);
      snprintf(name, sizeof name, "pen_%s_%s", names[style], mode ? "transparent" : "opaque");
      printShape(name, 48, 8);
    }
}

static void widePenRows(void) {
  static const int widths[] = {0, 2, 3, 5};
  char name[64];
  unsigned i;
  for (i = 0; i < sizeof widths / sizeof widths[0]; i++) {
    clear();
    selectTools(PS_SOLID, widths[i], 1);
    MOVETO(canvasDC, 3, 3);
    LineTo(canvasDC, 14, 8);
    unselect();
    snprintf(name, sizeof name, "widepen_%d", widths[i]);
    printShape(name, 18, 12);
  }
  clear();
  selectTools(PS_SOLID, 3, 1);
  MOVETO(canvasDC, 3, 3);
  LineTo(canvasDC, 14, 3);
  unselect();
  printShape("widepen_3_horizontal", 18, 7);
}

/* One filled shape with the pen of the style and width given. */
static void shape(const char *kind, int style, int width, int hollow, int l, int t, int r, int b,
                  const int *more) {
  char name[96];
  clear();
  selectTools(style, width, hollow);
  if (!strcmp(kind, "rectangle")) Rectangle(canvasDC, l, t, r, b);
  if (!strcmp(kind, "ellipse")) Ellipse(canvasDC, l, t, r, b);
  if (!strcmp(kind, "arc")) Arc(canvasDC, l, t, r, b, more[0], more[1], more[2], more[3]);
  if (!strcmp(kind, "pie")) Pie(canvasDC, l, t, r, b, more[0], more[1], more[2], more[3]);
  if (!strcmp(kind, "chord")) Chord(canvasDC, l, t, r, b, more[0], more[1], more[2], more[3]);
  unselect();
  if (more)
    snprintf(name, sizeof name, "%s_%d_%d_%d_%d_%d_%d_%d_%d_s%d_w%d%s", kind, l, t, r, b, more[0],
             more[1], more[2], more[3], style, width, hollow ? "_hollow" : "");
  else
    snprintf(name, sizeof name, "%s_%d_%d_%d_%d_s%d_w%d%s", kind, l, t, r, b, style, width,
             hollow ? "_hollow" : "");
  printShape(name, r > l ? r + 2 : l + 2, b > t ? b + 2 : t + 2);
}

static void shapeRows(void) {
  static const int arcA[] = {20, 0, 0, 0};   /* from the right, counter-clockwise to the top */
  static const int arcB[] = {0, 20, 20, 20}; /* the lower half */
  static const int arcC[] = {7, 0, 7, 0};    /* the same point: the whole ellipse */
  shape("rectangle", PS_SOLID, 1, 0, 1, 1, 9, 7, NULL);
  shape("rectangle", PS_NULL, 1, 0, 1, 1, 9, 7, NULL);
  shape("rectangle", PS_SOLID, 3, 0, 1, 1, 11, 9, NULL);
  shape("rectangle", PS_INSIDEFRAME, 3, 0, 1, 1, 11, 9, NULL);
  shape("rectangle", PS_SOLID, 1, 0, 9, 7, 1, 1, NULL);
  shape("rectangle", PS_SOLID, 1, 0, 2, 2, 3, 3, NULL);
  shape("ellipse", PS_SOLID, 1, 0, 0, 0, 12, 9, NULL);
  shape("ellipse", PS_SOLID, 1, 0, 1, 1, 9, 9, NULL);
  shape("ellipse", PS_SOLID, 1, 0, 1, 1, 16, 7, NULL);
  shape("ellipse", PS_SOLID, 1, 0, 1, 1, 3, 3, NULL);
  shape("ellipse", PS_SOLID, 1, 0, 1, 1, 5, 4, NULL);
  shape("ellipse", PS_NULL, 1, 0, 1, 1, 11, 9, NULL);
  shape("ellipse", PS_SOLID, 1, 1, 1, 1, 11, 9, NULL);
  shape("ellipse", PS_SOLID, 3, 0, 1, 1, 13, 11, NULL);
  shape("ellipse", PS_SOLID, 1, 0, 1, 1, 21, 21, NULL);
  shape("arc", PS_SOLID, 1, 1, 1, 1, 15, 13, arcA);
  shape("arc", PS_SOLID, 1, 1, 1, 1, 15, 13, arcB);
  shape("arc", PS_SOLID, 1, 1, 1, 1, 15, 13, arcC);
  shape("pie", PS_SOLID, 1, 0, 1, 1, 15, 13, arcA);
  shape("pie", PS_SOLID, 1, 0, 1, 1, 15, 13, arcB);
  shape("chord", PS_SOLID, 1, 0, 1, 1, 15, 13, arcA);
}

static void polygonRows(void) {
  static const POINT triangle[] = {{1, 1}, {12, 4}, {4, 11}};
  static const POINT star[] = {{8, 0}, {13, 15}, {0, 5}, {16, 5}, {3, 15}};
  static const POINT square[] = {{2, 2}, {9, 2}, {9, 8}, {2, 8}};
  int mode;
  clear();
  selectTools(PS_SOLID, 1, 0);
  Polygon(canvasDC, triangle, 3);
  unselect();
  printShape("polygon_triangle", 14, 13);
  clear();
  selectTools(PS_SOLID, 1, 0);
  Polygon(canvasDC, square, 4);
  unselect();
  printShape("polygon_square", 11, 10);
  for (mode = ALTERNATE; mode <= WINDING; mode++) {
    clear();
    selectTools(PS_NULL, 1, 0);
    printf("polyfillmode_set: %d\n", SetPolyFillMode(canvasDC, mode));
    Polygon(canvasDC, star, 5);
    unselect();
    printShape(mode == ALTERNATE ? "polygon_star_alternate" : "polygon_star_winding", 18, 17);
  }
  SetPolyFillMode(canvasDC, ALTERNATE);
}

/* Each mix mode: a line of pen 0xF0 0x0F 0x55 over grounds 0x33 0x66 0x99
   and white, and a filled rectangle's brush under the same mode. */
static void rop2Rows(void) {
  int mode;
  printf("rop2_initial: %d\n", GetROP2(canvasDC));
  for (mode = R2_BLACK; mode <= R2_WHITE; mode++) {
    RECT ground = {0, 0, 48, 2};
    HBRUSH g = CreateSolidBrush(RGB(0x33, 0x66, 0x99));
    HPEN p = CreatePen(PS_SOLID, 1, RGB(0xF0, 0x0F, 0x55));
    HBRUSH b = CreateSolidBrush(RGB(0xF0, 0x0F, 0x55));
    clear();
    FillRect(canvasDC, &ground, g);
    SelectObject(canvasDC, p);
    SelectObject(canvasDC, b);
    printf("rop2_set_%d: %d\n", mode, SetROP2(canvasDC, mode));
    MOVETO(canvasDC, 0, 0);
    LineTo(canvasDC, 4, 0);
    MOVETO(canvasDC, 0, 3);
    LineTo(canvasDC, 4, 3);
    SelectObject(canvasDC, GetStockObject(NULL_PEN));
    Rectangle(canvasDC, 10, 1, 14, 5);
    SetROP2(canvasDC, R2_COPYPEN);
    SelectObject(canvasDC, GetStockObject(BLACK_PEN));
    SelectObject(canvasDC, GetStockObject(WHITE_BRUSH));
    printf("rop2_%d: line_on_ground=%06lx line_on_white=%06lx fill_on_ground=%06lx fill_on_white=%06lx\n",
           mode, (unsigned long)GetPixel(canvasDC, 1, 0), (unsigned long)GetPixel(canvasDC, 1, 3),
           (unsigned long)GetPixel(canvasDC, 11, 1), (unsigned long)GetPixel(canvasDC, 11, 3));
    DeleteObject(p);
    DeleteObject(b);
    DeleteObject(g);
  }
  printf("rop2_bad: set0=%d set17=%d now=%d\n", SetROP2(canvasDC, 0), SetROP2(canvasDC, 17),
         GetROP2(canvasDC));
  SetROP2(canvasDC, R2_COPYPEN);
}

/* Each hatch style filling a rectangle with no pen, its gaps in the
   background colour (opaque) or left as they were (transparent); and the
   rounded rectangles, corners smaller than, equal to and beyond the box. */
static void hatchRows(void) {
  char name[64];
  int style, opaque;
  for (style = HS_HORIZONTAL; style <= HS_DIAGCROSS; style++)
    for (opaque = 0; opaque <= 1; opaque++) {
      HBRUSH hatch = CreateHatchBrush(style, BRUSH_COLOR);
      clear();
      SetBkColor(canvasDC, BK_COLOR);
      SetBkMode(canvasDC, opaque ? OPAQUE : TRANSPARENT);
      SelectObject(canvasDC, GetStockObject(NULL_PEN));
      SelectObject(canvasDC, hatch);
      Rectangle(canvasDC, 1, 1, 20, 12);
      SelectObject(canvasDC, GetStockObject(BLACK_PEN));
      SelectObject(canvasDC, GetStockObject(WHITE_BRUSH));
      SetBkMode(canvasDC, OPAQUE);
      SetBkColor(canvasDC, WHITE);
      DeleteObject(hatch);
      sprintf(name, "hatch_%d_%s", style, opaque ? "opaque" : "transparent");
      printShape(name, 21, 13);
    }
}

static void roundRectRows(void) {
  static const int boxes[][6] = {{1, 1, 17, 13, 6, 6},  {1, 1, 21, 15, 10, 8}, {1, 1, 13, 9, 2, 2},
                                 {1, 1, 11, 9, 20, 20}, {1, 1, 11, 9, 0, 0},   {1, 1, 16, 16, 15, 15}};
  char name[64];
  unsigned i;
  for (i = 0; i < sizeof boxes / sizeof boxes[0]; i++) {
    clear();
    selectTools(PS_SOLID, 1, 0);
    RoundRect(canvasDC, boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3], boxes[i][4],
              boxes[i][5]);
    unselect();
    sprintf(name, "roundrect_%d_%d_%d_%d_%d_%d", boxes[i][0], boxes[i][1], boxes[i][2],
            boxes[i][3], boxes[i][4], boxes[i][5]);
    printShape(name, boxes[i][2] + 2, boxes[i][3] + 2);
  }
}

static void pixelRows(void) {
  clear();
  printf("setpixel: in=%06lx out=%08lx neg=%08lx\n",
         (unsigned long)SetPixel(canvasDC, 3, 3, RGB(1, 2, 3)),
         (unsigned long)SetPixel(canvasDC, 48, 3, RGB(1, 2, 3)),
         (unsigned long)SetPixel(canvasDC, -1, 3, RGB(1, 2, 3)));
  printf("getpixel: in=%06lx out=%08lx\n", (unsigned long)GetPixel(canvasDC, 3, 3),
         (unsigned long)GetPixel(canvasDC, 0, 24));
  {
    POINT p;
    DWORD moved;
    MOVETO(canvasDC, 5, 6);
    LineTo(canvasDC, 9, 2);
#ifdef _WIN32
    GetCurrentPositionEx(canvasDC, &p);
    moved = MAKELONG(p.x, p.y);
#else
    moved = GetCurrentPosition(canvasDC);
    p.x = LOWORD(moved);
    p.y = HIWORD(moved);
#endif
    printf("position_after_lineto: %ld,%ld\n", (long)p.x, (long)p.y);
  }
}

int main(void) {
  HDC screen = GetDC(0);
  canvasDC = CreateCompatibleDC(screen);
  canvasBitmap = CreateCompatibleBitmap(screen, 48, 24);
  ReleaseDC(0, screen);
  oldBitmap = SelectObject(canvasDC, canvasBitmap);
  lineRows();
  penStyleRows();
  widePenRows();
  shapeRows();
  polygonRows();
  rop2Rows();
  pixelRows();
  hatchRows();
  roundRectRows();
  SelectObject(canvasDC, oldBitmap);
  DeleteObject(canvasBitmap);
  DeleteDC(canvasDC);
  return 0;
}

/* Keyed link lists: the chains of movable blocks behind the font and picture
   tables. Every block is locked only while a routine works on it. */
#include "quindle.h"

/* A detached node with a fresh info block of dwLinkInfoSize bytes; 0 when a
   block cannot be had, with nothing left allocated. */
HGLOBAL FAR PASCAL MAKELINK(SHORT iLinkIndex, DWORD dwLinkInfoSize, SHORT iLinkType) {
  HGLOBAL hGblLink;
  HGLOBAL hGblLinkInfo;
  LPLINKSTRUCT lpLink;
  LPIFONTSTRUCT lpFontInfo;
  LPIPICTURESTRUCT lpPictureInfo;

  hGblLink = GlobalAlloc(GMEM_MOVEABLE, sizeof(LinkStruct));
  if (!hGblLink)
    return 0;
  lpLink = (LPLINKSTRUCT)GlobalLock(hGblLink);
  if (!lpLink) {
    GlobalFree(hGblLink);
    return 0;
  }
  hGblLinkInfo = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, dwLinkInfoSize);
  lpLink->hGblLinkInfo = hGblLinkInfo;
  if (!hGblLinkInfo) {
    GlobalUnlock(hGblLink);
    GlobalFree(hGblLink);
    return 0;
  }
  lpLink->iLinkIndex = iLinkIndex;
  lpLink->iLinkType = iLinkType;

  if (iLinkType == LINKTYPE_FONT) {
    lpFontInfo = (LPIFONTSTRUCT)GlobalLock(hGblLinkInfo);
    if (!lpFontInfo)
      goto InfoUnlockable;
    lpFontInfo->hFont = 0;
    lpFontInfo->iActualFontHeight = -1;
    GlobalUnlock(hGblLinkInfo);
  } else if (iLinkType == LINKTYPE_PICTURE) {
    lpPictureInfo = (LPIPICTURESTRUCT)GlobalLock(hGblLinkInfo);
    if (!lpPictureInfo)
      goto InfoUnlockable;
    lpPictureInfo->iPictureWidth = -1;
    lpPictureInfo->iPictureHeight = -1;
    GlobalUnlock(hGblLinkInfo);
  }

  lpLink->hGblPrevLink = 0;
  lpLink->hGblNextLink = 0;
  GlobalUnlock(hGblLink);
  return hGblLink;

InfoUnlockable:
  GlobalUnlock(hGblLink);
  GlobalFree(hGblLinkInfo);
  GlobalFree(hGblLink);
  return 0;
}

/* The node after hGblLink, or 0 at the tail; FALSE when it cannot be locked. */
static BOOL NEXTLINK(HGLOBAL hGblLink, HGLOBAL FAR *lphGblNext) {
  LPLINKSTRUCT lpLink = (LPLINKSTRUCT)GlobalLock(hGblLink);

  if (!lpLink)
    return FALSE;
  *lphGblNext = lpLink->hGblNextLink;
  GlobalUnlock(hGblLink);
  return TRUE;
}

/* Attaches a node made by MAKELINK at the tail of the chain *hGblList heads.
   Refused with 0, the chain untouched, when any node cannot be locked. */
BOOL FAR PASCAL APPENDLINK(HGLOBAL FAR *hGblList, HGLOBAL hGblThisLink) {
  LPLINKSTRUCT lpThisLink;
  LPLINKSTRUCT lpTail;
  HGLOBAL hGblTail;
  HGLOBAL hGblNext;

  lpThisLink = (LPLINKSTRUCT)GlobalLock(hGblThisLink);
  if (!lpThisLink)
    return FALSE;

  hGblTail = *hGblList;
  if (hGblTail) {
    for (;;) {
      if (!NEXTLINK(hGblTail, &hGblNext)) {
        GlobalUnlock(hGblThisLink);
        return FALSE;
      }
      if (!hGblNext)
        break;
      hGblTail = hGblNext;
    }
    lpTail = (LPLINKSTRUCT)GlobalLock(hGblTail);
    if (!lpTail) {
      GlobalUnlock(hGblThisLink);
      return FALSE;
    }
    lpThisLink->hGblPrevLink = hGblTail;
    lpTail->hGblNextLink = hGblThisLink;
    GlobalUnlock(hGblTail);
  } else {
    *hGblList = hGblThisLink;
  }

  GlobalUnlock(hGblThisLink);
  return TRUE;
}

/* The oldest node with the key, or 0; a node that cannot be locked ends the
   search. */
HGLOBAL FAR PASCAL GETLINK(HGLOBAL hGblList, SHORT iLinkIndex) {
  HGLOBAL hGblLink = hGblList;
  HGLOBAL hGblNext;
  LPLINKSTRUCT lpLink;

  while (hGblLink) {
    lpLink = (LPLINKSTRUCT)GlobalLock(hGblLink);
    if (!lpLink)
      return 0;
    if (lpLink->iLinkIndex == iLinkIndex) {
      GlobalUnlock(hGblLink);
      return hGblLink;
    }
    hGblNext = lpLink->hGblNextLink;
    GlobalUnlock(hGblLink);
    hGblLink = hGblNext;
  }
  return 0;
}

/* Frees a whole table with the fonts and pictures its entries hold. A node
   that cannot be locked is freed and ends the walk: what follows it stays
   allocated and the result is 0. */
BOOL FAR PASCAL REMOVELIST(HGLOBAL hGblList) {
  BOOL fResult = TRUE;
  HGLOBAL hGblLink = hGblList;
  HGLOBAL hGblNext;
  LPLINKSTRUCT lpLink;

  while (hGblLink) {
    lpLink = (LPLINKSTRUCT)GlobalLock(hGblLink);
    hGblNext = 0;
    if (lpLink)
      hGblNext = lpLink->hGblNextLink;
    else
      fResult = FALSE;
    if (!DESTROYLINKINFOOBJECTS(hGblLink))
      fResult = FALSE;
    if (lpLink) {
      GlobalFree(lpLink->hGblLinkInfo);
      GlobalUnlock(hGblLink);
    }
    GlobalFree(hGblLink);
    hGblLink = hGblNext;
  }
  return fResult;
}

/* Releases the font or the picture reference a node's info block holds. */
BOOL FAR PASCAL DESTROYLINKINFOOBJECTS(HGLOBAL hGblThisLink) {
  LPLINKSTRUCT lpLink;
  LPIFONTSTRUCT lpFontInfo;
  LPIPICTURESTRUCT lpPictureInfo;

  lpLink = (LPLINKSTRUCT)GlobalLock(hGblThisLink);
  if (!lpLink)
    return FALSE;
  if (lpLink->iLinkType == LINKTYPE_FONT) {
    lpFontInfo = (LPIFONTSTRUCT)GlobalLock(lpLink->hGblLinkInfo);
    if (!lpFontInfo) {
      GlobalUnlock(hGblThisLink);
      return FALSE;
    }
    if (lpFontInfo->hFont)
      DeleteObject(lpFontInfo->hFont);
    GlobalUnlock(lpLink->hGblLinkInfo);
  } else if (lpLink->iLinkType == LINKTYPE_PICTURE) {
    lpPictureInfo = (LPIPICTURESTRUCT)GlobalLock(lpLink->hGblLinkInfo);
    if (!lpPictureInfo) {
      GlobalUnlock(hGblThisLink);
      return FALSE;
    }
    if (lpPictureInfo->hPic)
      VBFreePic(lpPictureInfo->hPic);
    GlobalUnlock(lpLink->hGblLinkInfo);
  }
  GlobalUnlock(hGblThisLink);
  return TRUE;
}

/* A copy of an entry's info block, for readers that only look. */
BOOL FAR PASCAL READLINKINFO(HGLOBAL hGblList, SHORT iLinkIndex, LPVOID lpInfo, WORD cbInfo) {
  HGLOBAL hGblLink;
  HGLOBAL hGblLinkInfo;
  LPLINKSTRUCT lpLink;
  LPBYTE lpbInfo;
  LPBYTE lpbCopy = (LPBYTE)lpInfo;
  WORD ib;

  hGblLink = GETLINK(hGblList, iLinkIndex);
  if (!hGblLink)
    return FALSE;
  lpLink = (LPLINKSTRUCT)GlobalLock(hGblLink);
  if (!lpLink)
    return FALSE;
  hGblLinkInfo = lpLink->hGblLinkInfo;
  lpbInfo = (LPBYTE)GlobalLock(hGblLinkInfo);
  if (!lpbInfo) {
    GlobalUnlock(hGblLink);
    return FALSE;
  }
  for (ib = 0; ib < cbInfo; ib++)
    lpbCopy[ib] = lpbInfo[ib];
  GlobalUnlock(hGblLinkInfo);
  GlobalUnlock(hGblLink);
  return TRUE;
}

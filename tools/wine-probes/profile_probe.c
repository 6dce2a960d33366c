/* Measures the system's profile functions (INI files in the Windows folder)
   under Wine: one "name: value" line per call, with the returned length and
   the buffer shown with \0 for each terminator. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static void show(const char *name, int ret, const char *buf, int n) {
    int i;
    printf("%s: ret=%d buf=\"", name, ret);
    for (i = 0; i < n; i++) {
        if (buf[i] == 0) printf("\\0");
        else putchar(buf[i]);
    }
    printf("\"\n");
}

static void get(const char *name, const char *section, const char *key, const char *def, int size) {
    char buf[256];
    int ret;
    memset(buf, '#', sizeof buf);
    ret = GetPrivateProfileStringA(section, key, def, buf, size, "probe.ini");
    show(name, ret, buf, size < 0 ? 0 : (size > 40 ? 40 : size));
}

static void file(const char *name) {
    char path[MAX_PATH], buf[512];
    FILE *f;
    size_t n, i;
    GetWindowsDirectoryA(path, sizeof path);
    strcat(path, "\\probe.ini");
    f = fopen(path, "rb");
    n = f ? fread(buf, 1, sizeof buf, f) : 0;
    if (f) fclose(f);
    printf("%s: ", name);
    for (i = 0; i < n; i++) {
        if (buf[i] == '\r') printf("\\r");
        else if (buf[i] == '\n') printf("\\n");
        else putchar(buf[i]);
    }
    printf("\n");
}

int main(void) {
    char path[MAX_PATH], small[4];
    FILE *f;
    int ret;
    ret = GetWindowsDirectoryA(path, sizeof path);
    printf("windir_len_matches: %d\n", ret == (int)strlen(path));
    ret = GetWindowsDirectoryA(small, sizeof small);
    printf("windir_small: ret_is_needed=%d\n", ret == (int)strlen(path) + 1);
    strcat(path, "\\probe.ini");
    f = fopen(path, "wb");
    fputs("; comment\r\n[App]\r\nkey=value\r\nKey2 =  spaced  \r\nquoted=\"in quotes\"\r\n"
          "half=\"open\r\nnum=12abc\r\nneg=-3\r\nempty=\r\n[ Other ]\r\nx=1\r\n", f);
    fclose(f);
    get("plain", "app", "key", "def", 64);
    get("any_case", "APP", "KEY", "def", 64);
    get("spaces", "App", "key2", "def", 64);
    get("quoted", "App", "quoted", "def", 64);
    get("half_quoted", "App", "half", "def", 64);
    get("empty_value", "App", "empty", "def", 64);
    get("missing", "App", "nothere", "def  ", 64);
    get("missing_null_default", "App", "nothere", NULL, 64);
    get("missing_section", "Nope", "key", "def", 64);
    get("section_spaces", "Other", "x", "def", 64);
    get("truncated", "App", "key", "def", 4);
    get("truncated_default", "App", "nothere", "default", 4);
    get("size_1", "App", "key", "def", 1);
    get("size_0", "App", "key", "def", 0);
    get("keys", "App", NULL, "def", 64);
    get("keys_truncated", "App", NULL, "def", 6);
    get("keys_missing_section", "Nope", NULL, "def", 64);
    get("sections", NULL, NULL, "def", 64);
    get("sections_truncated", NULL, NULL, "def", 6);
    get("sections_with_key", NULL, "key", "def", 64);
    printf("int_num: %d\n", (int)GetPrivateProfileIntA("App", "num", 5, "probe.ini"));
    printf("int_neg: %d\n", (int)GetPrivateProfileIntA("App", "neg", 5, "probe.ini"));
    printf("int_missing: %d\n", (int)GetPrivateProfileIntA("App", "nothere", 5, "probe.ini"));
    printf("int_text: %d\n", (int)GetPrivateProfileIntA("App", "key", 5, "probe.ini"));
    printf("int_empty: %d\n", (int)GetPrivateProfileIntA("App", "empty", 5, "probe.ini"));
    ret = WritePrivateProfileStringA("App", "key", "new value", "probe.ini");
    printf("write_existing: %d\n", ret);
    ret = WritePrivateProfileStringA("App", "added", "1", "probe.ini");
    printf("write_added: %d\n", ret);
    ret = WritePrivateProfileStringA("Fresh", "k", "v", "probe.ini");
    printf("write_section: %d\n", ret);
    ret = WritePrivateProfileStringA("App", "num", NULL, "probe.ini");
    printf("write_delete_key: %d\n", ret);
    ret = WritePrivateProfileStringA("Other", NULL, NULL, "probe.ini");
    printf("write_delete_section: %d\n", ret);
    WritePrivateProfileStringA(NULL, NULL, NULL, "probe.ini"); /* flush Wine's cache */
    file("file_after_writes");
    ret = WritePrivateProfileStringA("New", "k", "v", "made.ini");
    printf("write_new_file: %d\n", ret);
    {
        char buf[64];
        ret = GetPrivateProfileStringA("New", "k", "", buf, sizeof buf, "made.ini");
        printf("read_new_file: ret=%d buf=%s\n", ret, buf);
    }
    return 0;
}

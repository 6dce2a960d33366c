# A string built one character at a time, ten times over.
import sys


def main(n):
    total = 0
    for r in range(10):
        s = ""
        for i in range(1, n + 1):
            s = s + chr(65 + i % 26)
        total += len(s) + ord(s[-1])
    print(total)


main(int(sys.argv[1]) if len(sys.argv) > 1 else 40000)

# Integer arithmetic in a loop: *, + and %.
import sys


def main(n):
    s = 0
    for i in range(1, n + 1):
        s = (s + i * 7) % 1000003
    print(s)


main(int(sys.argv[1]) if len(sys.argv) > 1 else 1000000)

# A list filled and summed, twenty times over.
import sys


def main(n):
    a = [0] * (n + 1)
    total = 0.0
    for r in range(1, 21):
        for i in range(1, n + 1):
            a[i] = i * 3 + r
        for i in range(1, n + 1):
            total = total + a[i]
    print(int(total))


main(int(sys.argv[1]) if len(sys.argv) > 1 else 30000)

# Double arithmetic in a loop: sqrt and division.
import math
import sys


def main(n):
    x = 0.0
    for i in range(1, n + 1):
        x = x + math.sqrt(i) / (i + 1)
    print(int(x))


main(int(sys.argv[1]) if len(sys.argv) > 1 else 1000000)

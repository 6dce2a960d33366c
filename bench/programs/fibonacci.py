# Recursive calls: Fibonacci of 22 to 27.
import sys


def fib(k):
    if k < 2:
        return k
    return fib(k - 1) + fib(k - 2)


def main(n):
    total = 0
    for k in range(22, n + 1):
        total += fib(k)
    print(total)


main(int(sys.argv[1]) if len(sys.argv) > 1 else 27)

# A long text read a character at a time and searched with find.
import sys


def main(n):
    t = "a" * (n - 5) + "wordy"
    hits = 0
    for r in range(10):
        for i in range(1, n + 1):
            if t[i - 1:i] == "w":
                hits += i
        p = 1
        while True:
            p = t.find("a", p - 1) + 1
            if p == 0 or p > 200:
                break
            hits += 1
            p += 1
        hits += t.find("word") + 1
    print(hits)


main(int(sys.argv[1]) if len(sys.argv) > 1 else 50000)

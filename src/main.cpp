// The game's executable. Until the runner lands it only answers --help.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        std::puts("usage: quenbrook [--headless] [--frames N] [--seed N] [--storage DIR] [--assets DIR]\n"
                  "                 [--script FILE] [--screenshot FILE] [--log FILE] [--size WxH]");
        return 0;
    }
    return 0;
}

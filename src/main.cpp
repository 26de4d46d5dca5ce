#include <cstdio>

int main(int, char**)
{
    std::puts("Vellicor: the style-sheet window is not built yet, so there is nothing to show yet.");
    return 0;
}

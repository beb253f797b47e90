#include <cstdio>

int main() { std::puts("mudrunner"); return 0; }

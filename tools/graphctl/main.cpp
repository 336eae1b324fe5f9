#include <cstdio>
int main(){ std::puts("graphctl: not yet"); }

// The yardstick for start-up: a C++ program that does nothing but print one line.
#include <iostream>

int main() { std::cout << "ONE LINE\n"; }

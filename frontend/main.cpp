#include <cstdio>

#include "frontend/plain.hpp"

int main() { return vantaris::runPlain(stdin, stdout); }

/*
 * Runs the whole solver once; its exit status is 0, or 1 after any stop.
 */
#include "driver.h"

int main() { return tovikal::RunTovikal(); }

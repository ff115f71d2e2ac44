/* The floor for a text command: the least a program must do to answer
 * --samples S1,...,S8 --coefficients, reading the eight samples and printing
 * the eight orthonormal DCT-II coefficients to four decimals. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    double x[8] = {0};
    char* next = argc > 2 ? argv[2] : "0,0,0,0,0,0,0,0";
    for (int n = 0; n < 8; ++n)
        x[n] = strtod(next, &next), next += *next == ',';
    for (int k = 0; k < 8; ++k) {
        double sum = 0;
        for (int n = 0; n < 8; ++n)
            sum += x[n] * cos(M_PI * (2 * n + 1) * k / 16);
        printf("%.4f\n", sum * sqrt((k == 0 ? 1.0 : 2.0) / 8));
    }
    return 0;
}

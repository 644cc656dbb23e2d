// Pairs of doubles whose sum carries about twice a double's precision, for the few sums the rules' sine and
// cosine must get right to the last bit.
#pragma once

namespace bublarium {

// head + tail, the tail no larger than half an ulp of the head.
struct DoubleDouble {
    double head;
    double tail;
};

// a + b exactly, whichever is larger (Knuth's two-sum).
inline DoubleDouble exact_sum(double a, double b) {
    const double sum = a + b;
    const double b_part = sum - a;
    const double a_part = sum - b_part;
    return {sum, (a - a_part) + (b - b_part)};
}

// a + b exactly when |a| >= |b| (Dekker's fast two-sum).
inline DoubleDouble exact_sum_of_larger(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a * b exactly, each factor split into halves of 26 bits whose products are exact (Dekker and Veltkamp).
inline DoubleDouble exact_product(double a, double b) {
    constexpr double splitter = 134217729;  // 2^27 + 1
    const auto split = [](double v) {
        const double scaled = splitter * v;
        const double high = scaled - (scaled - v);
        return DoubleDouble{high, v - high};
    };
    const DoubleDouble sa = split(a);
    const DoubleDouble sb = split(b);
    const double product = a * b;
    const double error =
        ((sa.head * sb.head - product) + sa.head * sb.tail + sa.tail * sb.head) + sa.tail * sb.tail;
    return {product, error};
}

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble sum = exact_sum(a.head, b.head);
    return exact_sum_of_larger(sum.head, sum.tail + (a.tail + b.tail));
}

inline DoubleDouble operator+(DoubleDouble a, double b) { return a + DoubleDouble{b, 0}; }

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble product = exact_product(a.head, b.head);
    return exact_sum_of_larger(product.head, product.tail + (a.head * b.tail + a.tail * b.head));
}

inline DoubleDouble operator*(DoubleDouble a, double b) { return a * DoubleDouble{b, 0}; }
inline DoubleDouble operator*(double a, DoubleDouble b) { return DoubleDouble{a, 0} * b; }

// 1 / d, its tail the rounding error of the head's quotient.
inline DoubleDouble reciprocal(double d) {
    const double head = 1 / d;
    const DoubleDouble back = exact_product(head, d);
    return {head, ((1 - back.head) - back.tail) / d};
}

}  // namespace bublarium

#include "foundation/geom/trigonometry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

namespace quastell {
namespace {

constexpr int right_angle = 90;
constexpr int straight_angle = 180;
constexpr int whole_circle = 360;

/// One entry for each whole degree of the first quadrant.
using QuadrantTable = std::array<int, right_angle + 1>;

constexpr QuadrantTable sines = {
    0,    175,  349,  523,  698,  872,  1045, 1219, 1392, 1564, 1736, 1908, 2079, 2250, 2419,  2588, 2756, 2924, 3090,
    3256, 3420, 3584, 3746, 3907, 4067, 4226, 4384, 4540, 4695, 4848, 5000, 5150, 5299, 5446,  5592, 5736, 5878, 6018,
    6157, 6293, 6428, 6561, 6691, 6820, 6947, 7071, 7193, 7314, 7431, 7547, 7660, 7771, 7880,  7986, 8090, 8192, 8290,
    8387, 8480, 8572, 8660, 8746, 8829, 8910, 8988, 9063, 9135, 9205, 9272, 9336, 9397, 9455,  9511, 9563, 9613, 9659,
    9703, 9744, 9781, 9816, 9848, 9877, 9903, 9925, 9945, 9962, 9976, 9986, 9994, 9998, 10000,
};

constexpr QuadrantTable tangents = {
    0,     175,   349,   524,   699,   875,   1051,  1228,   1405,   1584,   1763,   1944,   2126,
    2309,  2493,  2679,  2867,  3057,  3249,  3443,  3640,   3839,   4040,   4245,   4452,   4663,
    4877,  5095,  5317,  5543,  5774,  6009,  6249,  6494,   6745,   7002,   7265,   7536,   7813,
    8098,  8391,  8693,  9004,  9325,  9657,  10000, 10355,  10724,  11106,  11504,  11918,  12349,
    12799, 13270, 13764, 14281, 14826, 15399, 16003, 16643,  17321,  18040,  18807,  19626,  20503,
    21445, 22460, 23559, 24751, 26051, 27475, 29042, 30777,  32709,  34874,  37321,  40108,  43315,
    47046, 51446, 56713, 63138, 71154, 81443, 95144, 114301, 143007, 190811, 286363, 572900, vertical_tangent,
};

/// The table's value at an angle of at most a half turn; the second quadrant mirrors the first.
int look_up(const QuadrantTable& table, Angle angle) {
    constexpr int steps = Angle::units_per_degree;
    const Angle folded = angle > quarter_turn ? half_turn - angle : angle;
    const auto degree = static_cast<std::size_t>(folded.units / steps);
    const int fraction = folded.units % steps;
    if (fraction == 0)
        return table[degree];
    return table[degree] + ((table[degree + 1] - table[degree]) * fraction + steps / 2) / steps;
}

/// The scaled tangent of a vector that is not vertical, folded into the first quadrant.
std::int64_t steepness(std::int64_t dy, std::int64_t dx) {
    return (std::abs(dx) / 2 + std::abs(dy) * trig_scale) / std::abs(dx);
}

/// Carries an angle of the first quadrant into the quadrant of the vector.
Angle unfolded(Angle angle, int dy, int dx) {
    if (dx < 0)
        return dy < 0 ? half_turn + angle : half_turn - angle;
    return dy < 0 ? full_turn - angle : angle;
}

/// Newton's iteration, from a guess that is not below the root until it moves by at most one.
std::int64_t newton_root(std::int64_t square, std::int64_t guess) {
    for (;;) {
        const std::int64_t better = guess + ((square / guess - guess) >> 1);
        if (std::abs(guess - better) <= 1)
            return better;
        guess = better;
    }
}

} // namespace

int sin_deg(int whole_degrees) {
    return sin64(degrees(whole_degrees % whole_circle));
}

int cos_deg(int whole_degrees) {
    return sin_deg(whole_degrees % whole_circle + right_angle);
}

int tan_deg(int whole_degrees) {
    return tan64(degrees(whole_degrees % straight_angle));
}

int sin64(Angle angle) {
    const Angle reduced = normalized(angle);
    return reduced < half_turn ? look_up(sines, reduced) : -look_up(sines, reduced - half_turn);
}

int cos64(Angle angle) {
    return sin64(angle % full_turn + quarter_turn);
}

int tan64(Angle angle) {
    const Angle reduced = normalized(angle) % half_turn;
    return reduced <= quarter_turn ? look_up(tangents, reduced) : -look_up(tangents, reduced);
}

int atan_deg(std::int64_t ratio) {
    return static_cast<int>(std::lower_bound(tangents.begin(), tangents.end() - 1, ratio) - tangents.begin());
}

Angle atan64(std::int64_t ratio) {
    if (ratio >= vertical_tangent)
        return quarter_turn;
    const int degree = std::max(atan_deg(ratio), 1) - 1;
    const int low = tangents[static_cast<std::size_t>(degree)];
    const int span = tangents[static_cast<std::size_t>(degree) + 1] - low;
    const int excess = static_cast<int>(std::max<std::int64_t>(ratio, -vertical_tangent)) - low;
    return degrees(degree) + Angle{(excess * Angle::units_per_degree + span / 2) / span};
}

int angle_deg(int dy, int dx) {
    return unfolded(degrees(dx == 0 ? right_angle : atan_deg(steepness(dy, dx))), dy, dx) / degrees(1);
}

Angle angle64(int dy, int dx) {
    return unfolded(dx == 0 ? quarter_turn : atan64(steepness(dy, dx)), dy, dx);
}

std::int64_t isqrt100(std::int64_t value) {
    constexpr std::int64_t largest_in_hundredths = 214'748;
    constexpr std::int64_t largest_in_tenths = 21'474'836;
    if (value <= 0)
        return 0;
    const std::int64_t scale = value <= largest_in_hundredths ? 100 : value <= largest_in_tenths ? 10 : 1;
    return newton_root(scale * scale * value, scale * value) * (100 / scale);
}

int rounded_root(std::int64_t value) {
    return static_cast<int>((isqrt100(value) + 50) / 100);
}

} // namespace quastell

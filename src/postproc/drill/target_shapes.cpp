/*
 * Reads a text file of numbered shapes into two tables of point lists. A B or C word opens a
 * shape, and the U and D words after it add points to that shape until the next B or C. The steps
 * return false once they have reported an error, which ends the read without a result. The reader
 * serves for one read, as the shapes are moved out of it.
 */
#include "postproc/drill/target_shapes.h"

#include "foundation/support/text/convert.h"
#include "messages/nemet.h"

#include <algorithm>
#include <span>

namespace quastell::nemet {
namespace {

constexpr Separators word_ends = " ,;\r\n\t";
constexpr int word_size = 144;
constexpr std::size_t most_points = 20;

class ShapeReader {
public:
    ShapeReader(scanner& file, Dialogs& dialogs) : file_(file), dialogs_(dialogs) {}

    std::optional<TargetShapes> read() && {
        while (const std::optional<std::string_view> word = next_word())
            if (!target_key_word(*word))
                return std::nullopt;
        // This waits until the whole file is read, so points behind the centre are still checked
        // and still count towards the limit of their shape.
        std::ranges::for_each(shapes_.b, end_at_centre);
        std::ranges::for_each(shapes_.c, end_at_centre);
        return std::move(shapes_);
    }

private:
    /// Passes over comments, and over the nothing between two separators.
    std::optional<std::string_view> next_word() {
        for (;;) {
            // The separator behind a word decides about the next word, so the old state is kept
            // for this one. In "5;note" the 5 is returned, and "note" is dropped along with all up
            // to the end of the line. A word that is returned has at least one character, which
            // the callers need for front().
            const bool in_comment = in_comment_;
            const std::optional<std::string_view> word = file_.scan_token_or_rest(word_ends, word_size);
            const char separator = file_.scan_separator();
            in_comment_ = separator == ';' || (in_comment && separator != '\r' && separator != '\n');
            if (!word || (!in_comment && !word->empty()))
                return word;
        }
    }

    bool target_key_word(std::string_view word) {
        // Only the first letter counts, in either case. What follows a U or D in the same word is
        // ignored, so the coordinates must be words of their own.
        switch (to_upper(word.front())) {
        case 'B':
            return begin_shape(shapes_.b, word.substr(1));
        case 'C':
            return begin_shape(shapes_.c, word.substr(1));
        case 'U':
            return lift_pen() && read_point();
        case 'D':
            return read_point();
        default:
            return fail(msg::unknown_shape_word);
        }
    }

    bool begin_shape(std::span<TargetShape> family, std::string_view digits) {
        const Converted<int> number = CVTATOI(digits);
        if (number.wrapped || number.value < 0 || number.value >= std::ssize(family))
            return fail(msg::no_such_shape);
        shape_ = &family[number.value];
        // A shape that is defined twice keeps only its later points.
        shape_->clear();
        return read_equals_sign();
    }

    // The equals sign has to begin a word, as it is not among the word ends. Other words before it
    // are reported and passed over, and only the end of the file makes this fail.
    bool read_equals_sign() {
        while (const std::optional<std::string_view> word = next_word()) {
            if (word->front() == '=')
                return true;
            report(msg::shape_needs_equals);
        }
        return fail(msg::shapes_end_early);
    }

    // Drawing starts with the pen up, so an empty shape needs no mark. Without a shape this
    // succeeds, and add then reports the error once. A mark counts as one of the 20 points.
    bool lift_pen() { return shape_ == nullptr || shape_->empty() || add(pen_up_mark); }

    bool read_point() {
        Point point;
        return target_x_word(point) && target_y_word(point) && add(point);
    }

    bool target_x_word(Point& point) { return read_coordinate(point.x, msg::bad_shape_x); }
    bool target_y_word(Point& point) { return read_coordinate(point.y, msg::bad_shape_y); }

    bool read_coordinate(int& value, int complaint) {
        const std::optional<std::string_view> word = next_word();
        if (!word)
            return fail(msg::shapes_end_early);
        // A plus sign is refused here, so positive numbers stand without a sign.
        if (!is_digit(word->front()) && word->front() != '-')
            return fail(complaint);
        value = CVTATOI(*word).value;
        return true;
    }

    bool add(Point point) {
        if (shape_ == nullptr)
            return fail(msg::point_without_shape);
        if (shape_->size() == most_points)
            return fail(msg::shape_too_long);
        shape_->push_back(point);
        return true;
    }

    // The first point at 0,0 ends the shape and is dropped with all behind it: 10,0 then 0,0 then
    // 5,5 leaves 10,0. Without such a point nothing is erased.
    static void end_at_centre(TargetShape& shape) { shape.erase(std::ranges::find(shape, Point{}), shape.end()); }

    void report(int message) { file_.scan_error(dialogs_.msg_get(message)); }

    bool fail(int message) {
        report(message);
        return false;
    }

    scanner& file_;
    Dialogs& dialogs_;
    TargetShapes shapes_;
    TargetShape* shape_ = nullptr;
    bool in_comment_ = false;
};

} // namespace

std::optional<TargetShapes> read_target_shapes(scanner& file, Dialogs& dialogs) {
    return ShapeReader(file, dialogs).read();
}

} // namespace quastell::nemet

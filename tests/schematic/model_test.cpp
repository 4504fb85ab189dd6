/*
 * Checks how texts, attributes, components, pins and sheets get their boxes and places, and how
 * walks and searches choose among them. The fixture tests mostly load text records into a sheet,
 * often with the shared gate symbol, and then query it; the others call the geometry functions
 * directly. Many results are turned into strings, so that one comparison covers a whole box, shape
 * or list. The setup tests write a file to the fixture's machine, read it into settings and, in
 * one case, build a sheet from them.
 */
#include "schematic/drawing.h"
#include "schematic/model/attribute_search.h"
#include "schematic/model/pin_shape.h"

namespace quastell::schematic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Model = Drawing;

/// 40 by 80, with a pin on the left and one on top. Only DEVICE reaches outside.
const std::string gate = "*SGATE\n40 80\n0,0,40,0,40,80;\n0,2,10,10,\n1,1,20,70;\n;\n"
                         "0 10 0 10 4 3 128 #=1\n"
                         "0 30 20 40 4 4 128 REFDES=U?\n"
                         "200 0 20 40 10 4 128 DEVICE=7400\n"
                         "0 50 20 40 2 4 0 PARTS=4\n;\n";

// Gives the lower corner first, then the upper one, in the form that the tables below use.
std::string text_of(const Box& box) {
    return format_data("%d,%d %d,%d", box.min.x, box.min.y, box.max.x, box.max.y);
}

// The cell is 10 wide and 100 high, so "ABC" is 30 wide, and the default metrics make it 121 high.
// Anchor 0 puts the origin at the lower left corner, 4 at the centre and 8 at the upper right; 15
// acts like 0. The ^ in "A^B" takes no width but raises the top from 121 to 129. A quarter turn
// maps x,y to -y,x, which gives "-121,0 0,30".
TEST(TextExtent, FollowsAnchorMarginOverlineAndAngle) {
    const struct {
        std::string_view text;
        int anchor;
        Angle angle;
        TextMargin margin;
        std::string_view box;
    } cases[] = {
        {"ABC", 0, no_turn, TextMargin::tight, "0,0 30,121"},
        {"ABC", 4, no_turn, TextMargin::tight, "-15,-61 15,60"},
        {"ABC", 8, no_turn, TextMargin::tight, "-30,-121 0,0"},
        {"ABC", 15, no_turn, TextMargin::tight, "0,0 30,121"},
        {"ABC", 0, no_turn, TextMargin::framed, "-1,-8 31,137"},
        {"A^B", 0, no_turn, TextMargin::tight, "0,0 20,129"},
        {"ABC", 0, quarter_turn, TextMargin::tight, "-121,0 0,30"},
        {"ABC", 0, eighth_turn, TextMargin::tight, "-85,0 21,106"},
    };
    for (const auto& [text, anchor, angle, margin, box] : cases)
        EXPECT_EQ(text_of(text_extent_box(text, {}, {10, 100, angle, anchor_from(anchor)}, {}, margin)), box);
    // With all three metrics zero nothing is added to the cell, not even for the frame: one
    // character is exactly 10 by 100.
    EXPECT_EQ(text_of(text_extent_box("A", {}, {10, 100}, {0, 0, 0}, TextMargin::framed)), "0,0 10,100");
}

// Each row belongs to one rotation code, and its digit at position n is what anchor n becomes.
// Codes 0 and 1 change nothing, 2 and 3 turn n into 8 - n, and the mirrored codes 4 to 7 swap the
// outer anchors within each group of three or swap the outer groups.
TEST(Anchors, TurnWithTheirOwner) {
    const std::string_view rows[] = {"012345678", "012345678", "876543210", "876543210",
                                     "210543876", "678345012", "678345012", "210543876"};
    for (int code = 0; code < rotation_codes; ++code) {
        std::string row;
        for (int anchor = 0; anchor < 9; ++anchor)
            row += std::to_string(anchor_code(attr_anchor_turn(static_cast<Rotation>(code), anchor_from(anchor))));
        EXPECT_EQ(row, rows[code]);
        // Codes beyond the nine anchors pass through unchanged.
        EXPECT_EQ(attr_anchor_turn(static_cast<Rotation>(code), anchor_from(13)), anchor_from(13));
    }
}

// The width is the number of plotted characters times the character width, plus 6. Blanks at the
// ends do not count: "\tab " plots as two characters, so the first box is 2 * 28 + 6 = 62 wide,
// from 103 to 165. The steps build on each other, since each changes the same label or appearance
// and leaves the earlier changes in force.
TEST_F(Model, AnAttributesBoxIsThatOfWhatIsPlotted) {
    sch_attr label({.position = {100, 200}, .size = 28, .visibility = Visibility::value}, " N ", "\tab ");
    Appearance& appearance = sheet.appearance;
    EXPECT_EQ(text_of(attr_box(label, appearance)), "103,203 165,243");
    appearance.narrow = true;
    EXPECT_EQ(attr_box(label, appearance).width(), 2 * 18 + 6);
    label.visibility = Visibility::hidden;
    EXPECT_EQ(attr_box(label, appearance).width(), 6);
    // Hidden attributes now count in full, so the four characters of "N=ab" are measured.
    appearance.options.set(PlotOption::invisible_attributes, true);
    EXPECT_EQ(attr_box(label, appearance).width(), 4 * 18 + 6);
    // Once a box function is set, its result replaces the computed box altogether.
    appearance.attr_set_box_fn([](const AttributeView&, Visibility) { return Box{{1, 2}, {3, 4}}; });
    EXPECT_EQ(text_of(attr_box(label, appearance)), "1,2 3,4");
}

// Rows follow the rotation code, all for a component placed at 100,200. Code 1 maps x,y to -y,x:
// the 40 by 80 rectangle then spans 20 to 100 across and 200 to 240 up, and the pin at 0,10 lands
// on 90,200. Codes 4 to 7 are the mirrored placements.
TEST_F(Model, AComponentTurnsAndMirrorsItsRectanglePinsAndAttributes) {
    const struct {
        std::string_view box;
        Point pin;
    } placed[] = {
        {"100,200 140,280", {100, 210}}, {"20,200 100,240", {90, 200}},  {"60,120 100,200", {100, 190}},
        {"100,160 180,200", {110, 200}}, {"60,200 100,280", {100, 210}}, {"100,200 180,240", {110, 200}},
        {"100,120 140,200", {100, 190}}, {"20,160 100,200", {90, 200}},
    };
    for (int code = 0; code < rotation_codes; ++code) {
        load(gate + format_data("*C 100 200 %d GATE\n;\n", code));
        const sch_comp& component = *sheet.components.begin();
        EXPECT_EQ(text_of(comp_box(component)), placed[code].box);
        EXPECT_EQ(sym_pin(*component.symbol, 0, component.placement)->connection, placed[code].pin);

        // The point is one unit off the pin in both directions, so the lookup has to allow some
        // distance. The callback returns false to stop at the first match, and the walk gives back
        // the attribute at which it was stopped.
        const sch_attr* const number =
            comp_attr_at(component, placed[code].pin + Point{1, -1}, [](auto&) { return false; });
        ASSERT_NE(number, nullptr);
        const AttributeView on_sheet = attr_to_sheet(component, *number);
        EXPECT_EQ(on_sheet.reference, placed[code].pin);
        // Odd codes lay the symbol on its side, so the text gains one quarter turn; even codes
        // leave it level.
        EXPECT_EQ(on_sheet.quarter_turns, code % 2);
        // Converting to the sheet and back must restore the layout exactly, for mirrored
        // placements too.
        EXPECT_TRUE(static_cast<AttributeLayout>(attr_to_symbol(component, on_sheet)) ==
                    static_cast<AttributeLayout>(*number));
    }
}

// An own attribute replaces an inherited one when both name and reference point agree. REFDES=U1
// has the symbol's reference 20,40 and hides U?, while DEVICE=x refers to 0,0 and so appears
// beside 7400. Inherited values come first, in record order; the own ones follow, last read first.
TEST_F(Model, SearchesShowOwnAttributesInPlaceOfThoseTheyOverride) {
    load(gate + "*C 1000 0 0 GATE\n0 30 20 40 4 4 128 REFDES=U1\n0 70 0 0 4 4 128 DEVICE=x\n;\n");
    const auto found = [&](const AttributeFilter& filter) {
        std::string values;
        comps_attr_search(sheet.components, filter, sheet.appearance, [&](const sch_comp&, const sch_attr& attribute) {
            values.append(attribute.value()).append(" ");
            return true;
        });
        return values;
    };
    EXPECT_EQ(found({}), "1 7400 4 x U1 ");
    EXPECT_EQ(found({.name = "DEVICE"}), "7400 x ");
    // The text of 7400 starts at 1000 + 200, well outside the component's rectangle of 1000 to
    // 1040, so a search may not discard components by their rectangle alone.
    EXPECT_EQ(found({.box = Box{{1210, 10}, {1211, 11}}}), "7400 ");
    // Point mode tests the reference point instead of the text. The box surrounds 1020,40, the
    // reference shared by DEVICE, PARTS and the own REFDES.
    EXPECT_EQ(found({.box = Box{{1019, 39}, {1021, 41}}, .mode = BoxMode::point}), "7400 4 U1 ");
    EXPECT_EQ(found({.box = Box{{0, 0}, {900, 900}}}), "");
    sheet.appearance.options.set(PlotOption::pin_numbers, false);
    // Switching pin numbers off drops "1", and the hidden PARTS drops "4".
    EXPECT_EQ(found({.visible_only = true}), "7400 x U1 ");
}

// The second component is turned by 180 degrees about 0,20, which brings its pin 0 from 0,10 to
// 0,20 - 10. Both pins therefore meet at 0,10, and a box of that single point must find them both.
TEST_F(Model, PinWalksTakeThePinsInABox) {
    load(gate + "*C 0 0 0 GATE\n;\n*C 0 20 2 GATE\n;\n");
    std::vector<std::pair<Rotation, int>> pins;
    const auto note = [&](const ComponentPin& pin) {
        return pins.emplace_back(pin.component->placement.rotation, pin.index), true;
    };
    EXPECT_TRUE(comp_pin_walk_box(sheet.components, {{0, 10}, {0, 10}}, note));
    EXPECT_THAT(pins, ElementsAre(std::pair(Rotation::none, 0), std::pair(Rotation::by_180, 0)));
    // The walk reports false because the callback refuses the first component's top pin at 20,80.
    EXPECT_FALSE(all_pins(sheet.components, [](const ComponentPin& pin) { return pin.connection != Point{20, 80}; }));

    const sch_symbol& symbol = *sheet.symbols.sym_find("GATE");
    EXPECT_EQ(pin_attr_walk(symbol.pins()[0], symbol.size(), symbol.attributes(), [](auto&) { return false; })->name(),
              "#");
}

// The first walk returns the component at which the break stopped it, whereas a completed walk
// returns null.
TEST_F(Model, ComponentWalksStopForABreakAfterTenAndSkipWhatIsOutsideTheBox) {
    std::string records = gate;
    for (int n = 0; n < 25; ++n)
        records += format_data("*C %d 0 0 GATE\n;\n", 100 * n);
    load(records);
    host.breaks = true;
    int visited = 0;
    const auto count = [&](sch_comp&) { return ++visited, true; };
    EXPECT_NE(comp_list_walk_brk(sheet.components, host, count), nullptr);
    // The exchange also resets the counter for the second walk.
    EXPECT_EQ(std::exchange(visited, 0), 10);
    // Touching edges count as inside: the component at 100 ends at 140, and the one at 300 starts
    // on the far edge. With the one at 200 that makes three.
    EXPECT_EQ(comp_list_walk(sheet.components, count, Box{{140, 0}, {300, 0}}), nullptr);
    EXPECT_EQ(visited, 3);
}

// Symbol names match regardless of case, so "gate" replaces "GATE". The pool counts show that the
// old symbol and its attributes were released, although a component had been using them.
TEST_F(Model, ASecondDefinitionTakesOverTheComponentsOfTheFirst) {
    load(gate + "*C 0 0 0 GATE\n;\n*Sgate\n10 20\n0,0;\n;\n;\n;\n");
    EXPECT_EQ(text_of(comp_box(*sheet.components.begin())), "0,0 10,20");
    EXPECT_EQ(host.changes, "()");
    EXPECT_EQ(sheet.pools.symbols.in_use(), 1);
    EXPECT_EQ(sheet.pools.attributes.in_use(), 0);
}

// Draws the pieces one by one until the shape has no more and joins them in that order, so the
// expected strings check the sequence as well as the coordinates.
std::string shape_of(PinKind kind, Point connection, const PinSizes& sizes = {}) {
    std::string text;
    PinShape shape = pin_shape_begin({.kind = kind, .connection = connection}, sizes);
    while (const std::optional<PinPiece> piece = shape.pin_shape_next()) {
        if (const gline* line = std::get_if<gline>(&*piece))
            append_data(text, "(%d,%d %d,%d)", line->first().x, line->first().y, line->second().x, line->second().y);
        else if (const Circle* circle = std::get_if<Circle>(&*piece))
            append_data(text, "(%d,%d r%d)", circle->centre.x, circle->centre.y, circle->radius);
    }
    return text;
}

// The pin runs from the origin to its connection. A dot of radius 17 is centred at 20, so its line
// starts at 20 + 17 = 37. Lines list their smaller point first, whichever way the pin faces. The
// direction arrow appears for an input on the right and an output on the left, while inputs from
// the left or above stay plain lines.
TEST(PinShapes, EveryKindHasItsPieces) {
    constexpr Point right{100, 0}, up{0, 100}, left{-100, 0}, down{0, -100};
    const std::string line = "(0,0 100,0)", dot = "(20,0 r17)(37,0 100,0)", wedge = "(-17,0 0,-17)(-17,0 0,17)";
    const std::string inward = "(42,0 58,17)(42,0 58,-17)", triangle = "(0,0 35,17)(35,0 35,17)";
    const struct {
        PinKind kind;
        Point connection;
        std::string pieces;
    } cases[] = {
        {PinKind::normal, right, line},
        {PinKind::bus, right, line},
        {PinKind::dot, right, dot},
        {PinKind::dot, down, "(0,-20 r17)(0,-100 0,-37)"},
        {PinKind::clock, right, line + wedge},
        {PinKind::dot_clock, right, dot + wedge},
        {PinKind::iec_in, right, line + inward},
        {PinKind::iec_in, left, "(-100,0 0,0)"},
        {PinKind::iec_in, up, "(0,0 0,100)"},
        {PinKind::iec_out, right, line},
        {PinKind::iec_out, left, "(-100,0 0,0)(-58,0 -42,17)(-58,0 -42,-17)"},
        {PinKind::iec_bidirectional, right, line + inward + "(67,-17 83,0)(67,17 83,0)"},
        {PinKind::iec_inv_in, right, line + triangle},
        {PinKind::iec_inv_in, left, "(-100,0 0,0)(-35,17 0,0)(-35,0 -35,17)"},
        {PinKind::iec_inv_out, up, "(0,0 0,100)(-17,0 0,35)"},
        {PinKind::iec_inv_out, down, "(0,-100 0,0)(-17,0 0,-35)"},
        {PinKind::iec_inv_clock, right, wedge + line + triangle},
    };
    for (const auto& [kind, connection, pieces] : cases)
        EXPECT_EQ(shape_of(kind, connection), pieces) << static_cast<int>(kind);
    // With iec_dots set, the dot replaces both the line and the triangle.
    EXPECT_EQ(shape_of(PinKind::iec_inv_out, right, {.iec_dots = 1}), dot);
    EXPECT_EQ(shape_of(PinKind::iec_inv_clock, right, {.iec_dots = 1}), wedge + dot);
}

// Half of 4133 is not a whole number, so the centred sheet runs from -2066 to 2067 and keeps its
// full height.
TEST_F(Model, TheDefaultSheetIsCentredAndCutIntoZones) {
    EXPECT_EQ(text_of(sheet.corners), "-2923,-2066 2923,2067");
    sheet_set(sheet, Paper::a4, Orientation::portrait, {});
    EXPECT_EQ(text_of(sheet.corners), "0,0 4133,5846");
    // The expected box fits a border of 400 and eight zones across, counted from the right: (4133
    // - 800) / 8 is 416, so zone 7 starts at 400 + 416 = 816. Letters go up from the bottom in
    // four zones, which leaves E outside; numbers start at 1.
    EXPECT_EQ(text_of(*sheet_zone_box(sheet.corners, 'B', 7)), "816,1661 1232,2922");
    EXPECT_FALSE(sheet_zone_box(sheet.corners, 'E', 1) || sheet_zone_box(sheet.corners, 'A', 0));
}

// Empty output means that no line of the file was reported as a fault.
TEST_F(Model, TheSetupFileSetsWhatItNames) {
    machine.write_file("SCAVO.SET", "WIREWIDTH = 5\nCUSTOMER = a very long name\nGRID = -3\nLIB12 = b\nLIB2 = a\n"
                                    "XSIZE = 1000\nCRSHCOLOR = 4\nAUTOPAN = n\nPAPERSAVE = 1\nBELL = N\n");
    const Settings settings = setup_read(host);
    EXPECT_EQ(machine.output(), "");
    EXPECT_EQ(settings.wire_width, 5);
    // The name is cut to twelve characters and its blanks become underscores.
    EXPECT_EQ(settings.customer, "a_very_long_");
    // Libraries are ordered by the number in their keyword, and unused numbers leave no gaps: LIB2
    // comes before LIB12.
    EXPECT_THAT(std::span(settings.libraries).first(3), ElementsAre("a", "b", ""));
    EXPECT_FALSE(settings.auto_pan() || settings.cursor_colours());

    Sheet made(settings, {}, host);
    EXPECT_EQ(made.grid.grid_set(25), 1);
    made.grid.snap_toggle();
    EXPECT_EQ(made.grid.snap_get(), 1);
    // XSIZE changes the width alone; the height stays that of the default sheet.
    EXPECT_EQ(text_of(made.corners), "-500,-2066 500,2067");
}

// The unknown keyword stops neither the reading of BUSWIDTH nor the return of settings. The
// finished script shows that the typed key was consumed.
TEST_F(Model, AFaultySetupFileWaitsForAKeyAndCountsForTheRest) {
    machine.write_file("scavo.set", "NONSENSE = 1\nBUSWIDTH = 9\n");
    machine.type(" ");
    EXPECT_EQ(setup_read(host).bus_width, 9);
    EXPECT_TRUE(machine.script_finished());
    EXPECT_THAT(machine.output(), testing::AllOf(HasSubstr("Unknown keyword"), HasSubstr("Press any key >")));
}

} // namespace
} // namespace quastell::schematic

/*
 * Exercises the editing functions on a sheet that is loaded from record text or filled directly
 * through its stores. Traces and pads are held by handles, which are checked separately from the
 * stores because a handle can outlast its place there. Visitors answer true to go on and false to
 * stop, and many use the comma operator to note something before answering true. Text printed by
 * the code under test collects in machine.output() and is compared whole, so one extra message
 * fails a test.
 */
#include "schematic/drawing.h"
#include "schematic/edit/attribute_editing.h"
#include "schematic/edit/break_flag.h"
#include "schematic/edit/statistics.h"
#include "schematic/edit/symbol_editing.h"
#include "schematic/edit/trace_editing.h"

namespace quastell::schematic {
namespace {

using testing::ElementsAre;

constexpr TraceClass wires = TraceClass::connection;

class Editing : public Drawing {
protected:
    // Joins the names in list order, so a single string shows both the content and the order of a
    // list.
    static std::string names_in(const AttributeList& list) {
        std::string names;
        for (const sch_attr& attribute : list)
            names += attribute.name();
        return names;
    }

    // Dereferences the result unchecked, so the line must be one that the store accepts: not of
    // zero length and not starting where another trace of its kind already starts on the same
    // track.
    trace stored(Point from, Point to, int net = 0) {
        return *trc_store(traces, {{from, to}, wires, {static_cast<std::uint16_t>(net)}});
    }

    TraceStore& traces = sheet.traces;
    const std::string box =
        "*SBOX\n40 80\n1,4,0,0,40,0;\n1,2,10,10;\n0,0,5,0,64,1,1,1;\n5 5 6 6 10 1 128 S=s\n0 0 0 0 1 1 0 T=t\n;\n";
};

TEST_F(Editing, AttributesAreCopiedMovedAndDeletedInAWalk) {
    load("*A 0 0 0 0 9 1 128 C=c\n*A 0 0 0 0 9 1 128 B=b\n*A 500 0 0 0 9 1 128 A=a\n");
    AttributeList copies(sheet.pools.attributes);
    attr_list_copy(copies, sheet.attributes);
    EXPECT_EQ(names_in(copies), "CBA");
    // The box reaches C and B but not A at 500. Both are deleted from inside the walk, which must
    // therefore survive losing the attribute it is visiting.
    attr_walk(sheet.attributes, {.box = Box{{0, 0}, {20, 20}}}, sheet.appearance,
              [&](sch_attr& attribute) { return attr_delete(sheet.attributes, attribute); });
    EXPECT_EQ(list_move(sheet.attributes, copies, *attr_find_name(copies, "B"))->attr_value_of("B"), "b");
    // The first attribute of the sheet is not in the copies, so there is nothing to move from
    // there.
    EXPECT_EQ(list_move(sheet.attributes, copies, *sheet.attributes.begin()), nullptr);
    sheet.attributes.list_append({{}, "Z", ""});
    const AttributeText pushed = attr_get_text(attr_new_push(copies, {}, " N ", "v\t"));
    EXPECT_EQ(pushed.name + pushed.value, "Nv");
    // Moving and pushing put an attribute at the front, appending puts it at the end: B went
    // before A and Z after it, while N went before C and A.
    EXPECT_EQ(names_in(sheet.attributes) + names_in(copies), "BAZNCA");
}

TEST(CommaItems, AreCountedFromOne) {
    EXPECT_EQ(comma_item("1,,13", 1), "1");
    // An empty item between two commas is a present but empty text. A number outside the list, 0
    // included, gives no text at all.
    EXPECT_EQ(comma_item("1,,13", 2), "");
    EXPECT_EQ(comma_item("1,,13", 3), "13");
    EXPECT_FALSE(comma_item("1,,13", 4) || comma_item("1", 0));
}

TEST_F(Editing, TheWalkOverAllAttributesGivesThemInSheetCoordinates) {
    load(box + "*C 100 200 2 BOX\n;\n*A 1 2 3 4 9 1 128 L=l\n");
    std::vector<std::pair<AttributeOwner, Point>> found;
    // T is left out because it is not visible. The component is turned by 180 degrees, so the
    // reference (6, 6) of S lands at (100 - 6, 200 - 6) = (94, 194).
    attr_walk_all(sheet, {.visible_only = true}, [&](const FoundAttribute& attribute) {
        return found.emplace_back(attribute.attr_found_kind(), attribute.on_sheet.reference), true;
    });
    EXPECT_THAT(found, ElementsAre(std::pair(AttributeOwner::sheet, Point{3, 4}),
                                   std::pair(AttributeOwner::component, Point{94, 194})));
}

TEST_F(Editing, AClickMeansTheTextUnderItElseTheNearest) {
    load("*A 0 0 0 0 20 1 128 LONG=0123456789\n*A 180 50 0 0 20 1 128 SHORT=x\n");
    const auto clicked = [&](Point point) {
        const sch_attr* const found = attr_nearest(sheet, sheet.attributes, point).found;
        return found ? found->name() : "";
    };
    // This point is only 12 away from the 180, 50 of the SHORT record, but the long text wins
    // until the click moves up to 45. The last click is too far from both.
    EXPECT_EQ(clicked({180, 38}), "LONG");
    EXPECT_EQ(clicked({180, 45}), "SHORT");
    EXPECT_EQ(clicked({100, 45}), "LONG");
    EXPECT_EQ(clicked({100, 200}), "");
}

TEST_F(Editing, TextsAreFoundByTheirBoxAndRewritten) {
    load("*X 0 0 10 1 0 0 near\n*X 500 0 10 1 0 0 far\n");
    // The box starts at x = 44, exactly where the text box of "near" ends, so touching is enough.
    // Answering false stops the walk, which then returns the item it stopped at.
    TextItem* const item =
        text_list_walk_box(sheet.texts, {{44, 0}, {100, 9}}, sheet.appearance, [](auto&) { return false; });
    ASSERT_NE(item, nullptr);
    const TextItem copy = *item;
    item->text_set("n");
    EXPECT_EQ(copy.text(), "near");
    EXPECT_EQ(text_box(copy, sheet.appearance), (Box{{-4, -3}, {44, 15}}));
    // The copy has its own text and is no member of the list, so removing it fails and leaves the
    // original there for the next call.
    EXPECT_FALSE(text_remove(sheet.texts, copy));
    EXPECT_TRUE(text_remove(sheet.texts, *item));
}

TEST_F(Editing, ASymbolGoesThroughTheWorkingArraysUnchanged) {
    load(box);
    SymbolDraft draft = sym_to_working(*sheet.symbols.sym_find("BOX"));
    // The comparison holds although the two symbols have different names, so the draft's equality
    // does not depend on the name.
    EXPECT_EQ(sym_to_working(sym_define(sheet, "A", draft)), draft);
    draft.work_clear();
    EXPECT_TRUE(sym_define(sheet, "C", draft).pins().empty());
    std::string names;
    sheet.symbols.sym_list_walk([&](const sch_symbol& symbol) { return names += symbol.name(), true; });
    // The walk follows the names, not the order of definition: A was defined after BOX but comes
    // first.
    EXPECT_EQ(names, "ABOXC");
}

TEST_F(Editing, ComponentsAndPinsAreCopiedWithAllTheyOwn) {
    load(box);
    // Symbol names are matched with their case, so "box" finds nothing and no component is added.
    EXPECT_EQ(comp_add(sheet, "box", {}), nullptr);
    sch_comp& component = *comp_add(sheet, "BOX", {{100, 0}, Rotation::by_90});
    component.attributes.list_push({{}, "N", "v"});
    const sch_comp copy = comp_copy(component);
    comp_remove(sheet.components, component);
    EXPECT_TRUE(sheet.components.empty());
    EXPECT_EQ(names_in(copy.attributes), "N");
    // The turn by 90 degrees takes (x, y) to (-y, x). The middle of the 40 by 80 symbol, (20, 40),
    // becomes (-40, 20) and, placed at (100, 0), (60, 20).
    EXPECT_EQ(comp_centre(copy), (Point{60, 20}));

    PinHandles handles;
    PinHandles::Handle kept;
    comp_pin_walk(copy,
                  [&](const ComponentPin& pin) { return kept = handles.pinh_copy(handles.pinh_make(pin)), true; });
    EXPECT_TRUE(kept->connection == (Point{90, 0}) && kept->side == Side::bottom && handles.in_use() == 1);
}

TEST(SymbolNames, ComeFromTheWayThatTheUserChose) {
    // Each way of choosing has its own fixed answer, so the resulting name tells which question
    // was asked.
    struct : Host {
        SymbolChoice choose_symbol_name() override { return choice; }
        std::optional<std::string> input_symbol_name() override { return " my gate "; }
        std::optional<std::string> sel_symbol_name() override { return "LISTED"; }
        SymbolChoice choice{};
    } user;
    // A typed name loses its outer blanks, is put in capitals and gets an underscore for the inner
    // blank. The last two choices yield no name.
    const std::pair<SymbolChoice, std::optional<std::string>> cases[] = {{SymbolChoice::typed, "MY_GATE"},
                                                                         {SymbolChoice::from_list, "LISTED"},
                                                                         {SymbolChoice::under_pointer, std::nullopt},
                                                                         {SymbolChoice::cancelled, std::nullopt}};
    for (const auto& [choice, name] : cases) {
        user.choice = choice;
        EXPECT_EQ(sym_choose_name(user), name);
    }
}

TEST_F(Editing, AMovedTraceBacksOffFromTakenStartsFourTimes) {
    // The ends are given in reverse, so each trace starts at 7, 8, 9 or 10 on track 0 and ends at
    // 50.
    for (int start = 7; start <= 10; ++start)
        ASSERT_TRUE(trc_store_line(traces, TraceKind::horizontal, {0, 50, start}, wires, {}));
    // Storing does not back off: start 10 is taken, so the trace is refused at once. A line
    // without length is refused too.
    EXPECT_FALSE(trc_store_line(traces, TraceKind::horizontal, {0, 10, 99}, wires, {}));
    EXPECT_FALSE(trc_store(traces, {{{1, 1}, {1, 1}}}));
    trace first = stored({0, 5}, {9, 5});
    trace second = stored({0, 6}, {9, 6});
    // Starts 10, 9, 8 and 7 are taken, so the fourth step back ends at 6 and succeeds. The second
    // trace then finds 6 taken as well, fails, and keeps the last start tried while belonging to
    // no store.
    EXPECT_TRUE(trc_move(traces, first, {0, 10, 80}));
    EXPECT_EQ(first.span(), (Span{0, 6, 80}));
    EXPECT_TRUE(trc_nearest(traces, {80, 0}, 0, wires));
    EXPECT_FALSE(trc_move(traces, second, {0, 10, 80}));
    EXPECT_TRUE(second.detached() && second.span().start == 6);
}

TEST_F(Editing, VectorsArcsAndPadsMove) {
    trace vector = trc_store_vector(traces, {{{0, 0}, {10, 0}}});
    trace arc = trc_store_arc(traces, {{0, 0}, 10, no_turn, quarter_turn}, wires, {});
    // The vector is taken out before it gets new ends, and trc_set_vector enters it again, as the
    // search at (130, 10) confirms.
    traces.trc_remove(vector);
    trc_set_vector(traces, vector, {{100, 0}, {130, 10}});
    trc_move_arc(traces, arc, {200, 0});
    EXPECT_TRUE(trc_same(trc_nearest(traces, {130, 10}, 0, wires, TraceKind::all_angle)->found, vector));
    // The quarter circle of radius 10 ends straight above its centre, so after the move to (200,
    // 0) that end is at (200, 10) and is found with a distance limit of 0.
    EXPECT_TRUE(trc_same(trc_nearest(traces, {200, 10}, 0, wires)->found, arc));

    pad dot = *pad_store(sheet.pads, {0, 0}, {});
    pad_store(sheet.pads, {5, 5}, {});
    // A refused move leaves the pad where it was, still stored and still matched by its handle.
    EXPECT_FALSE(pad_move(sheet.pads, dot, {5, 5}));
    EXPECT_TRUE(pad_same(*sheet.pads.pad_find({0, 0}), dot));
    EXPECT_TRUE(pad_move(sheet.pads, dot, {6, 6}));
    EXPECT_TRUE(sheet.pads.pad_exists({6, 6}) && !sheet.pads.pad_exists({0, 0}));

    cnode_stats(sheet.cnodes);
    trc_stats(traces);
    pad_stats(sheet.pads);
    // The two trace handles are vector and arc. Of the two pads only dot has a handle, since the
    // one stored at (5, 5) was not kept.
    EXPECT_EQ(machine.output(),
              "CNODES             4\nTRACES             0\nALL ANGLE TRACES   1\nARC TRACES         1\n"
              "TRACE HANDLES      2\nPADS               2\nPAD HANDLES        1\n");
}

TEST_F(Editing, AReleaseTakesAlongItsOwnRecordOnlyAndSparesFiguresMadeOfIt) {
    const garc quarter{{0, 0}, 10, no_turn, quarter_turn};
    trace arc = trc_store_arc(traces, quarter, wires, {});
    // Both figures are made while the arc exists and compared after it has been released, so they
    // must not depend on its record.
    const PooledLine chord = trc_line(arc);
    const PooledArc bow = trc_arc_copy(arc);
    EXPECT_EQ(trc_point_on(arc, {0, 30}), (Point{0, 10}));
    // The arc made here has the same geometry as the stored one but was never stored itself.
    // Releasing it must not take the stored arc along, so the count remains 1.
    trc_release(traces, traces.trc_make_arc(quarter, wires, {}));
    EXPECT_EQ(traces.counts().arcs, 1);
    trc_release(traces, std::move(arc));
    EXPECT_EQ(traces.counts().arcs, 0);
    EXPECT_EQ(*chord, (gline{{0, 10}, {10, 0}}));
    EXPECT_EQ(*bow, quarter);

    pad dot = *pad_store(sheet.pads, {0, 0}, {});
    // A pad that was merely made at the same position is likewise no reason to remove the stored
    // one.
    pad_release(sheet.pads, sheet.pads.pad_make({0, 0}, {}));
    EXPECT_TRUE(sheet.pads.pad_exists({0, 0}));
    pad_release(sheet.pads, std::move(dot));
    EXPECT_FALSE(sheet.pads.pad_exists({0, 0}));
    EXPECT_EQ(sheet.pads.pads_in_use(), 0);
}

TEST_F(Editing, TracesArePickedByWindowByPointAndByTwoPoints) {
    stored({0, 112}, {100, 112}, 1);
    stored({0, 116}, {100, 116}, 2);
    stored({0, 120}, {100, 150}, 3);
    std::vector<int> nets;
    // The trace at 112 is visited although the box ends at 100, while the one at 116 is not: the
    // walk reaches somewhat beyond its box.
    trc_walk_in(traces, wires, all_kinds, {{0, 0}, {100, 100}},
                [&](const trace& t) { return nets.push_back(t.data_word()), true; });
    EXPECT_THAT(nets, ElementsAre(1));

    // Snapping reaches 75 units: 112 - 37 = 75 is found, 112 - 36 = 76 is not. In the last call
    // the trace is 12 away, and 144 is not below the limit of 100, which is a squared distance.
    EXPECT_EQ(trc_snap(traces, sheet.settings, {50, 37}, nothing_near)->trc_nearest_sq, 75 * 75);
    EXPECT_FALSE(trc_snap(traces, sheet.settings, {50, 36}, nothing_near) ||
                 trc_snap(traces, sheet.settings, {50, 100}, 100));

    // Trace 2 lies 1 and 2 units from the two points, trace 1 lies 3 and 6. The sloping trace is
    // 29 units above the second point, beyond the limit of 8, so no vector matches.
    const std::optional<BestMatch> match = trc_best_match(traces, {{10, 115}, {90, 118}}, 8, wires, all_kinds);
    EXPECT_TRUE(match->found.data_word() == 2 && match->distance_100 == 100);
    EXPECT_FALSE(trc_best_vector(traces, {{10, 115}, {90, 118}}, 8, wires));
}

TEST_F(Editing, WalksTurnBackInEveryOtherColumnOrHeedABreakAsTheirNamesSay) {
    // More than 25 columns are needed, because a walk that heeds breaks does not ask about them
    // before then.
    constexpr int columns = 30;
    for (int x = 0; x < columns; ++x) {
        for (const int y : {0, 50}) {
            stored({x, y}, {x, y + 9});
            pad_store(sheet.pads, {x, y}, {});
        }
    }
    const Box all{{0, 0}, {columns, 60}};
    std::vector<int> rows;
    const auto note_trace = [&](const trace& t) { return rows.push_back(t.span().start), true; };
    const auto note_pad = [&](const pad& dot) { return rows.push_back(dot.position().y), true; };
    // Each column holds two items, so the third one noted is the first of the second column: 50 if
    // the walk turned back, 0 if it began again from below. Taking the rows also empties them for
    // the next walk.
    const auto course = [&](bool went_through) {
        const bool turned = std::exchange(rows, {}).at(2) == 50;
        return std::string(turned ? "turns" : "plain") + (went_through ? "" : ", broken off");
    };
    // Stays set for all the walks, so those that finish show that they do not ask for a break.
    host.breaks = true;
    EXPECT_EQ(course(trc_walk_in(traces, wires, all_kinds, all, note_trace)), "turns");
    EXPECT_EQ(course(trc_walk_in_plain(traces, wires, all_kinds, all, note_trace)), "plain");
    EXPECT_EQ(course(trc_walk_in_break(traces, wires, all_kinds, all, note_trace)), "turns, broken off");
    EXPECT_EQ(course(traces.trc_walk_break(wires, all_kinds, note_trace)), "turns, broken off");
    EXPECT_EQ(course(sheet.pads.pad_walk_in_plain(all, note_pad)), "plain");
    EXPECT_EQ(course(sheet.pads.pad_walk_in_break(all, note_pad)), "turns, broken off");
    EXPECT_EQ(course(sheet.pads.pad_walk_break(note_pad)), "turns, broken off");
}

TEST_F(Editing, TracesAreCutByEachOtherAndByBoxes) {
    const trace level = stored({0, 30}, {100, 30});
    const trace rising = stored({0, 0}, {50, 50});
    const trace arc = trc_store_arc(traces, {{0, 0}, 50, no_turn, quarter_turn}, wires, {});
    EXPECT_EQ(trc_intersect(level, rising)[0], (Point{30, 30}));
    // On a circle of radius 50 the height 30 belongs to x = 40, as 40 * 40 + 30 * 30 = 50 * 50.
    EXPECT_EQ(trc_intersect(arc, level)[0], (Point{40, 30}));
    // A trace does not cross itself, and the second trace starts at 31, just above the level one.
    EXPECT_FALSE(trc_crosses(level, level) || trc_crosses(level, stored({0, 31}, {9, 40})));
    EXPECT_EQ(trc_box_intersect(level, {{90, 0}, {200, 50}})[0], (Point{90, 30}));
    EXPECT_FALSE(trc_meets_box_edge(arc, {{10, 10}, {90, 90}}));

    // On a falling line x + y is constant, so 30 - 25 = 5. On a rising line y - x is constant, so
    // 15 + 10 = 25.
    EXPECT_EQ(trc_get_x({10, 20}, TraceKind::falling, 25), 5);
    EXPECT_EQ(trc_get_y({10, 20}, TraceKind::rising, 15), 25);
    // A horizontal line has no single x for a given y, nor a vertical one a single y for a given
    // x. The point's own coordinate comes back and an error is printed.
    EXPECT_EQ(trc_get_x({10, 20}, TraceKind::horizontal, 25), 10);
    EXPECT_EQ(trc_get_y({10, 20}, TraceKind::vertical, 25), 20);
    EXPECT_EQ(machine.output(), "arc trace box intersect NOT implemented.\nError trc_get_x\nError trc_get_y\n");
}

TEST_F(Editing, ABreakSetsTheFlagOnce) {
    // The flag has to exist before the interrupt is raised. Taking the request also clears it, so
    // the second attempt finds none.
    BreakFlag flag;
    REGSET registers;
    platform::interrupt(platform::break_interrupt, registers);
    EXPECT_TRUE(flag.take_request());
    EXPECT_FALSE(flag.take_request());
}

} // namespace
} // namespace quastell::schematic

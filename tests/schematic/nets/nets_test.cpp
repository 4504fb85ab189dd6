/*
 * Checks net numbering, the contacts between traces, pins and labels, and the walks that follow a
 * net. The hand-made cases load a few wires and compare numbers or lists with worked results. The
 * random cases draw traces on a coarse grid and compare the real walks with GridModel, which finds
 * contacts by testing pairs of point sets. Net numbers and flood marks live in the traces
 * themselves, so the tests also look for marks left behind.
 */
#include "schematic/drawing.h"
#include "schematic/edit/nets/net_editing.h"
#include "schematic/edit/nets/net_walks.h"
#include "schematic/nets/contact_list.h"
#include "schematic/nets/net_numbers.h"

#include <map>
#include <numeric>
#include <random>
#include <set>

namespace quastell::schematic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Adds to the drawing the helpers that turn nets and contacts into plain lists.
class Nets : public Drawing {
protected:
    // There must be a connection at the point: value() throws otherwise.
    trace trace_at(Point point) { return connection_at(sheet.traces, point).value(); }

    /// In the order of a plain walk: horizontal wires upwards.
    std::vector<int> numbers() {
        std::vector<int> found;
        sheet.traces.trc_walk_plain(TraceClass::connection, all_kinds, [&](const trace& connection) {
            // A mark left by an earlier flood would mislead the next one, so every reading of the
            // numbers checks for it as well.
            EXPECT_FALSE(connection.flood_mark());
            found.push_back(connection.data_word());
            return true;
        });
        return found;
    }

    // The wires lie 100 apart and so never touch, and numbers() reports them in the order given
    // here.
    void load_separate_wires(std::initializer_list<int> nets) {
        std::string records;
        int y = 0;
        for (const int net : nets) {
            records += wire({0, y}, {100, y}, net);
            y += 100;
        }
        load(records);
    }

    /// "kind x,y value" for each entry.
    std::vector<std::string> listed(const trace& subject, const ContactQuery& query) {
        std::vector<std::string> entries;
        for (const pnt_list& entry : pnt_list_collect(contact_pool, sheet, subject, query))
            entries.push_back(format_data("%d %d,%d %d", static_cast<int>(entry.kind), entry.point.x, entry.point.y,
                                          static_cast<int>(entry.value)));
        return entries;
    }

    // The lists and sets of the tests take their records from these pools, which belong to the
    // fixture and so outlive them.
    ContactList::RecordPool contact_pool = pnt_list_init();
    NetSet::RecordPool set_pool = net_set_init();
};

/// A symbol whose one pin ends at its origin.
const std::string terminal = "*ST\n20 20\n;\n0,2,10,0;\n;\n;\n";

// The limit is 65000, so 64999 is the last number to be had. The next request renumbers first: 5,
// 9, 700 and 65535 become 0, 1, 2 and 3 in ascending order, and 4 is the first free number. Giving
// that back makes 3 the last again.
TEST_F(Nets, RenumberingClosesGapsAndMakesRoomAtTheLimit) {
    load_separate_wires({700, 5, 65535, 9, 5});
    net_set_next(sheet, net_number_limit - 1);
    EXPECT_EQ(net_new_number(sheet), 64999);
    EXPECT_EQ(net_new_number(sheet), 4);
    EXPECT_THAT(numbers(), ElementsAre(2, 0, 3, 1, 0));
    EXPECT_TRUE(net_is_last(sheet, 4));
    EXPECT_EQ(net_give_back(sheet), 3);

    load("*LV 2 0 0 9 0 14 0 3\n");
    EXPECT_EQ(net_give_back(sheet), 0);
    net_set_next(sheet, net_number_limit);
    EXPECT_EQ(net_new_number(sheet), 1);
}

// Merging 7 into 3 frees 7, which was the last number, so the last drops to 6. Merging a net with
// itself frees nothing.
TEST_F(Nets, MergingKeepsTheSmallestNumberAndGivesBackOnlyAFreeOne) {
    load_separate_wires({7, 3, 1, 5, 6});
    net_set_next(sheet, 8);
    EXPECT_EQ(net_merge(sheet, 7, 7), 7);
    EXPECT_EQ(net_last(sheet), 7);
    EXPECT_EQ(net_merge(sheet, 7, 3), 3);
    EXPECT_EQ(net_last(sheet), 6);

    NetSet set(set_pool);
    // An empty set has no smallest number, and the limit stands for that.
    EXPECT_EQ(net_merge_set(sheet, set), net_number_limit);
    // The second 6 finds the first and adds no entry.
    for (const int net : {3, 6, 1, 5, 6})
        net_set_find_add(set, net);
    net_set_remove(set, *net_set_find(set, 1));
    // The set is in ascending order: 3 passes, and 5 is met before 6.
    EXPECT_EQ(net_set_first_failing(set, [](int net) { return net < 5; })->net, 5);
    EXPECT_EQ(net_merge_set(sheet, set), 3);
    EXPECT_THAT(numbers(), ElementsAre(3, 3, 1, 3, 3));
    // Just one number is given back: 6 goes, while 5 stays the last although it is free now too.
    EXPECT_EQ(net_last(sheet), 5);

    net_set_stats(set_pool);
    EXPECT_THAT(machine.output(), testing::StartsWith("NET HANDLES        3\n"));
}

// The three wires of net 1 do not touch, so the split has to give out two new numbers. The part it
// finds first, here the one at 30000, keeps 1, and the others get 2 and 3 in turn.
TEST_F(Nets, ASplitLeavesTheNumberWithThePartFoundFirst) {
    load(wire({0, 0}, {100, 0}, 1) + wire({0, 50}, {100, 50}, 1) + wire({0, 30000}, {100, 30000}, 1) +
         wire({500, 0}, {500, 9}, 0) + wire({600, 0}, {600, 9}, 0));
    net_renumber(sheet);
    // A flood beforehand must leave no marks that would make the split pass over this wire.
    net_flood(sheet, trace_at({0, 0}), [](trace&) { return true; });
    net_split(sheet, 1);
    EXPECT_THAT(numbers(), ElementsAre(2, 3, 1, 0, 0));
    EXPECT_EQ(net_last(sheet), 3);
}

// One part keeps 900 and the next takes 64999, so the third finds no number left. The renumbering
// then turns 40, 900 and 64999 into 0, 1 and 2, and the third part gets 3. The split has to carry
// on with the new numbers, not with 900.
TEST_F(Nets, ASplitSurvivesTheRenumberingThatItCauses) {
    load_separate_wires({900, 900, 900, 40});
    net_set_next(sheet, net_number_limit - 1);
    net_split(sheet, 900);
    EXPECT_THAT(numbers(), ElementsAre(2, 3, 1, 0));
}

// The subject is the wire from 0,0 to 1000,0. In the entries kind 8 is a trace and 64 a pin; value
// 2 means that both meet at their ends, 0 a contact on the subject's middle, and 3 a crossing.
TEST_F(Nets, PointListsTellTheKindsOfContactApart) {
    load(terminal + wire({0, 0}, {1000, 0}, 1) + wire({1000, 0}, {1000, 100}, 1) + wire({100, 0}, {100, 100}, 2) +
         wire({200, -50}, {200, 50}, 1) + wire({300, -50}, {300, 50}, 1) + dot({300, 0}) +
         wire({400, -50}, {400, 50}, 2) + dot({400, 0}) + wire({500, 0}, {500, 50}, 3, true) +
         "*C 0 0 0 T\n;\n*C 102 0 0 T\n;\n*C 600 2 0 T\n;\n*C 700 3 0 T\n;\n"
         "*A 0 0 800 0 35 4 128 LABEL=ON\n*A 0 0 800 9 35 4 128 LABEL=OFF\n");
    const trace subject = trace_at({50, 0});

    // The crossing at 200 has no dot and the one at 400 belongs to another net, so neither is
    // listed. Nor is the bus that stops on the wire at 500.
    EXPECT_THAT(listed(subject, touching_traces), UnorderedElementsAre("8 1000,0 2", "8 100,0 0", "8 300,0 0"));
    EXPECT_EQ(listed(subject, touching_traces_merged).size(), 3u);
    // A pin may lie up to 2 units off the wire: the one at 600,2 counts, the one at 700,3 does
    // not.
    EXPECT_THAT(listed(subject, touching_pins), ElementsAre("64 600,2 0", "64 102,0 0", "64 0,0 2"));
    // A label's reference must be on the wire; 9 units off is too far here.
    EXPECT_THAT(listed(subject, {.attributes = true}), ElementsAre("2 800,0 0"));
    // Crossings of the same net are listed whether or not they have a dot. The pin at 102,0 is
    // left out because it lies within 2 units of the contact at 100,0.
    EXPECT_THAT(listed(subject, distinct_contact_points),
                UnorderedElementsAre("8 1000,0 2", "8 100,0 0", "8 200,0 3", "8 300,0 3", "64 0,0 2", "64 600,2 0"));

    const int handles = sheet.traces.counts().handles;
    ContactList list = pnt_list_collect(contact_pool, sheet, subject, all_that_touches);
    EXPECT_EQ(std::get<sch_attr*>(list.begin()->object)->value(), "ON");
    // The entries for the three touching traces each hold a trace handle for as long as the list
    // lives.
    EXPECT_EQ(sheet.traces.counts().handles, handles + 3);
    list = pnt_list_collect(contact_pool, sheet, subject, distinct_contact_points);
    // Replacing the list released those handles, and this kind of list takes none.
    EXPECT_EQ(sheet.traces.counts().handles, handles);
}

// The arc of radius 100 about the origin meets the wire at -100 and 100, so one pair of traces may
// yield two entries.
TEST_F(Nets, AnArcMayTouchAtTwoPoints) {
    load(wire({-200, 0}, {200, 0}, 1) + "*LA 1 0 0 100 -2880 17280 1 0 8\n");
    EXPECT_THAT(listed(trace_at({0, 0}), {.traces = true, .keep_crossings = true}),
                UnorderedElementsAre("8 -100,0 3", "8 100,0 3"));
    int visits = 0;
    // Refusing the first contact must end the whole walk, including the second contact with the
    // same arc.
    EXPECT_FALSE(trc_contacts_walk(sheet, trace_at({0, 0}), [&](const TraceContact&) { return ++visits < 1; }));
    EXPECT_EQ(visits, 1);
}

// Net 1 comes in two separate parts, one starting at 0,0 and one at x 900. This shows which walks
// stay within a connected part and which cover the whole net.
TEST_F(Nets, WalksFindTheNeighboursPinsAndLabelsOfANet) {
    load(terminal + wire({0, 0}, {100, 0}, 1) + wire({100, 0}, {100, 200}, 1) + wire({100, 100}, {300, 100}, 2) +
         wire({900, 0}, {900, 100}, 1) + wire({900, 100}, {950, 150}, 3) + "*C 900 0 0 T\n;\n*C 300 100 0 T\n;\n" +
         "*A 0 0 50 15 35 4 128 LABEL=near\n*A 0 0 50 16 35 4 128 LABEL=far\n"
         "*A 0 0 900 50 35 4 128 NOTE=note\n*A 0 0 200 100 35 4 128 LABEL=other\n");
    std::vector<std::string> seen;
    const auto note = [&](std::string_view text) { return seen.emplace_back(text), true; };
    const auto note_net = [&](const trace& other) { return note(std::to_string(other.data_word())); };
    const auto note_label = [&](const sch_attr& label) { return note(label.value()); };
    const auto take_seen = [&] { return std::exchange(seen, {}); };

    // Starting from a trace reaches just its own part, so net 3 at the far end of the sheet is not
    // seen.
    net_neighbours(sheet, trace_at({0, 0}), note_net);
    EXPECT_THAT(take_seen(), ElementsAre("2"));
    net_neighbours_net(sheet, 3, note_net);
    EXPECT_THAT(take_seen(), ElementsAre("1"));
    // Going by number covers both parts of net 1 and finds both neighbours.
    net_each_neighbour(sheet, 1, note_net);
    EXPECT_THAT(take_seen(), UnorderedElementsAre("2", "3"));
    net_pins(sheet, 1, [&](const ComponentPin& pin) { return note(std::to_string(pin.connection.x)); });
    EXPECT_THAT(take_seen(), ElementsAre("900"));
    // Labels may stand off the wire here: the one 15 units away belongs to the net, the one 16
    // away does not.
    net_attrs(sheet, 1, note_label);
    EXPECT_THAT(take_seen(), ElementsAre("note", "near"));

    NetSet set(set_pool);
    net_set_add(set, 1);
    net_set_add(set, 2);
    // The name leaves out NOTE, and the node tells which net of the set each label belongs to.
    net_set_attrs_key(sheet, set, "LABEL", [&](const net_set_node& node, const sch_attr& label) {
        return note(format_data("%d %s", node.net, label.value()));
    });
    EXPECT_THAT(take_seen(), ElementsAre("2 other", "1 near"));

    // No trace has number 4, so the flood fails without calling the visitor.
    EXPECT_FALSE(net_flood_net(sheet, 4, note_net));
    EXPECT_FALSE(net_flood(sheet, trace_at({0, 0}), [](trace&) { return false; }));
    EXPECT_THAT(take_seen(), IsEmpty());
}

// A flood that nested one call per trace would go 50,000 levels deep here.
TEST_F(Nets, AFloodGetsThroughALongerNetThanTheProgramsCanHold) {
    // One line that snakes up the sheet, so that every trace is a step further from the start.
    constexpr int length = 50'000, per_row = 250, step = 20;
    // Odd rows run backwards, so each corner is one step from the last even where a row ends.
    // Corner 249 is at the right end of row 0, and corner 250 lies straight above it.
    const auto corner = [](int index) {
        const int row = index / per_row, column = index % per_row;
        return Point{(row % 2 == 0 ? column : per_row - 1 - column) * step, row * step};
    };
    for (int index = 0; index < length; ++index) {
        trace piece = sheet.traces.trc_make({{corner(index), corner(index + 1)}});
        ASSERT_TRUE(sheet.traces.trc_enter(piece));
    }
    int visited = 0;
    EXPECT_TRUE(net_flood_net(sheet, 0, [&](trace&) { return ++visited > 0; }));
    EXPECT_EQ(visited, length);
}

/// Traces in the four regular directions between the points of a coarse grid, so that two of them either share a
/// point of the half grid or stay well apart. None overlaps another along its line.
class GridModel {
public:
    // Pieces start and end on multiples of 100, but two diagonals can cross halfway between, as at
    // 50,50. Half steps make such a crossing a point of both sets.
    static constexpr int half_step = 50;

    // The points are all those of the half grid along the line, ends included, so contacts reduce
    // to comparing sets.
    struct Piece {
        gline ends;
        int net;
        bool bus;
        std::set<Point> points;

        bool ends_at(Point point) const { return point == ends.first() || point == ends.second(); }
    };

    explicit GridModel(unsigned seed) : random_(seed) {
        for (int attempt = 0; attempt < 60; ++attempt)
            try_piece();
        for (int count = 0; count < 60; ++count)
            dots.insert({pick(20) * half_step, pick(20) * half_step});
    }

    // Gives the contact as seen from either piece. A piece compared with itself shares more than
    // one point and yields nothing. Crossings count just within one net, and a bus that ends on
    // the middle of a wire does not touch it, while a wire ending on the middle of a bus does.
    std::optional<std::pair<Point, Contact>> contact(const Piece& a, const Piece& b) const {
        const std::vector<Point> shared = shared_points(a, b);
        if (shared.size() != 1)
            return std::nullopt;
        const Point point = shared.front();
        if (a.ends_at(point) && b.ends_at(point))
            return {{point, Contact::end_to_end}};
        if (!a.ends_at(point) && !b.ends_at(point))
            return a.net == b.net ? std::optional(std::pair(point, Contact::crossing)) : std::nullopt;
        const bool bus_stops_on_wire = a.bus != b.bus && (a.bus ? a : b).ends_at(point);
        return bus_stops_on_wire ? std::nullopt : std::optional(std::pair(point, Contact::end_on_middle));
    }

    /// For each piece the lowest index in its connected part.
    std::vector<std::size_t> parts() const {
        std::vector<std::size_t> part(pieces.size());
        std::iota(part.begin(), part.end(), 0);
        // Each joined pair relabels the whole part with the higher index to the lower one, so
        // earlier merges are carried along and the lowest index remains.
        for (std::size_t a = 0; a < pieces.size(); ++a)
            for (std::size_t b = 0; b < a; ++b)
                if (const auto [low, high] = std::pair<std::size_t, std::size_t>(std::minmax(part[a], part[b]));
                    joined(pieces[a], pieces[b]))
                    std::replace(part.begin(), part.end(), high, low);
        return part;
    }

    std::vector<Piece> pieces;
    std::set<Point> dots;

private:
    // The generator's sequence is fixed by the standard and a plain remainder keeps it so, which
    // lets a reported seed reproduce its model.
    int pick(int choices) { return static_cast<int>(random_() % static_cast<unsigned>(choices)); }

    static std::vector<Point> shared_points(const Piece& a, const Piece& b) {
        std::vector<Point> shared;
        std::set_intersection(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                              std::back_inserter(shared));
        return shared;
    }

    // Stricter than contact: the nets must agree, and a crossing joins them just where there is a
    // dot.
    bool joined(const Piece& a, const Piece& b) const {
        const auto found = contact(a, b);
        return found && a.net == b.net && (found->second != Contact::crossing || dots.contains(found->first));
    }

    void try_piece() {
        constexpr Point directions[] = {
            {half_step, 0}, {0, half_step}, {half_step, half_step}, {half_step, -half_step}};
        const Point direction = directions[pick(4)];
        Piece piece{.net = 10 * pick(2), .bus = pick(5) == 0};
        Point point{pick(10) * 2 * half_step, pick(10) * 2 * half_step};
        // Gives 3 to 9 points; the even number of half steps brings the far end back onto the
        // coarse grid.
        for (int left = 2 * (1 + pick(4)); left >= 0; --left, point += direction)
            piece.points.insert(point);
        // The points lie on one straight line, so the least and the greatest of the ordered set
        // are its ends.
        piece.ends = {*piece.points.begin(), *piece.points.rbegin()};
        // Two shared points would mean an overlap along the line, for which contact has no answer,
        // so such a piece is dropped.
        if (std::all_of(pieces.begin(), pieces.end(),
                        [&](auto& other) { return shared_points(piece, other).size() < 2; }))
            pieces.push_back(piece);
    }

    std::mt19937 random_;
};

class RandomNets : public Nets {
protected:
    /// Gives a handle for each piece.
    std::vector<trace> draw(const GridModel& model) {
        std::string records;
        for (const Point point : model.dots)
            records += dot(point);
        // This also clears the drawing of the previous seed. The dots come with it, before the
        // traces are entered.
        load(records);
        std::vector<trace> handles;
        for (const GridModel::Piece& piece : model.pieces) {
            const TraceValues values{static_cast<std::uint16_t>(piece.net), piece.bus};
            // The handles keep the order of the pieces, so an index means the same trace in both.
            handles.push_back(sheet.traces.trc_make({piece.ends, TraceClass::connection, values}));
            EXPECT_TRUE(sheet.traces.trc_enter(handles.back()));
        }
        return handles;
    }
};

TEST_F(RandomNets, ContactWalksAgreeWithAComparisonOfAllPairs) {
    using Found = std::multiset<std::tuple<const TraceRecord*, Point, Contact>>;
    // Collected over all seeds, to prove at the end that each of the three kinds of contact really
    // came up.
    std::set<Contact> kinds_met;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const GridModel model(seed);
        const std::vector<trace> handles = draw(model);
        for (std::size_t a = 0; a < handles.size(); ++a) {
            // A multiset also exposes a contact that the walk reports twice.
            Found expected, walked;
            for (std::size_t b = 0; b < handles.size(); ++b)
                if (const auto contact = model.contact(model.pieces[a], model.pieces[b]))
                    expected.emplace(handles[b].identity(), contact->first, contact->second);
            trc_contacts_walk(sheet, handles[a], [&](const TraceContact& contact) {
                walked.emplace(contact.other.identity(), contact.point, contact.kind);
                kinds_met.insert(contact.kind);
                return true;
            });
            ASSERT_TRUE(walked == expected) << "seed " << seed << ", trace " << a;
        }
    }
    EXPECT_EQ(kinds_met.size(), 3U);
}

// The connected parts are compared by their lowest trace index, because the numbers themselves may
// be given out in any order.
TEST_F(RandomNets, ARebuildNumbersExactlyTheConnectedParts) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const GridModel model(seed);
        const std::vector<trace> handles = draw(model);
        net_rebuild(sheet);

        std::map<int, std::size_t> first_of_net;
        std::vector<std::size_t> parts;
        for (const trace& handle : handles)
            parts.push_back(first_of_net.emplace(handle.data_word(), parts.size()).first->second);
        // The emplace keeps the index of the first trace with a number, so every trace gets the
        // lowest index of its net, the same form as parts() of the model.
        ASSERT_EQ(parts, model.parts()) << "seed " << seed;
        EXPECT_EQ(first_of_net.rbegin()->first, net_last(sheet));
        // Together with the check of the highest number, this shows that the numbers run from 0
        // without gaps.
        EXPECT_EQ(std::ssize(first_of_net), net_last(sheet) + 1);
    }
}

} // namespace
} // namespace quastell::schematic

/*
 * Checks the netlist model that vdx puts behind a drawing, first against exact text and then
 * against random sheets whose nets are known by construction. model_of() stores a sheet, runs vdx
 * and returns the bytes behind the end marker. For the random sheets, KnownSheet writes the
 * records and the expected nets side by side, and nets_in() reads the model back into the same Net
 * form, without net numbers, so that the two sets can be compared.
 */
#include "foundation/geom/point.h"
#include "vdx/project.h"

#include <map>
#include <random>
#include <set>
#include <sstream>

namespace quastell::vdx {
namespace {

class VdxModel : public Vdx {
protected:
    /// The bytes behind the end marker. Those before it may differ from the drawing in the stamp alone.
    std::string model_of(std::string_view records) {
        std::string drawing = saved_sheet(records);
        save("top", drawing);
        EXPECT_EQ(vdx({"-q", "top"}), 0) << machine.output();
        // Cuts right after the end marker, because the line end behind it belongs to the part that
        // the model replaces.
        drawing.resize(drawing.rfind('*') + 1);
        // The stamp is the length of the drawing up to and including the end marker, in eight
        // digits.
        drawing.replace(drawing.find("00000000"), 8, format_data("%08d", static_cast<int>(drawing.size())));
        EXPECT_EQ(stored("top").substr(0, drawing.size()), drawing);
        return stored("top").substr(drawing.size());
    }
};

/// 100 by 40, with pins that end at (0, 20) and (100, 20).
const std::string resistor = "*SRES\n100 40\n20,20,80,20;\n0,2,20,20,\n0,0,80,20;\n;\n"
                             "0 30 0 20 20 3 128 #=1\n"
                             "0 60 50 20 35 4 128 REFDES=R?\n"
                             "0 90 50 20 35 4 128 DEVICE=RES\n;\n";

TEST_F(VdxModel, DescribesSymbolsNetsAndLabels) {
    // Trace numbers 5, 9 and 700 become nets 0, 1 and 2 in rising order, and the pins that meet at
    // (0, 20) get the next number, 3. The trace under *LT 2 gives no net.
    const std::string model = model_of(resistor + R"(*SLOGO
10 10
0,0,10,10;
;
;
;
*C 0 0 0 RES
0 60 50 20 35 4 128 REFDES=R1
0 90 50 20 35 4 128 DEVICE=a=b
0 0 101 21 35 4 0 WIRELABEL=CLK
0 0 49 19 35 4 0 refdes=small
;
*C 500 500 0 LOGO
;
*C -100 0 0 RES
0 0 100 20 35 4 0 WIRELABEL=MID
;
*A 0 0 900 900 35 4 128 TITLE=Last
*A 0 0 200 35 35 4 128 LABEL=NEAR
*A 0 0 200 36 35 4 128 NOTE=far
*A 0 0 800 800 35 4 128 NOTE=first
*LT 1 20
-300 -100 700 1 4
100 300 9 0 4;
*LT 1 400
0 50 5 0 4
50 90 5 0 4;
*LT 1 -200
20 200 9 0 5;
*LT 2 20
-50 50 3 0 4;
)");
    // Positions count from the model origin: the first resistor has its centre at (50, 20), which
    // gives 1050 2020. A net has a block for each place where something is attached, so number 1
    // occurs twice. LABEL=NEAR lies 15 from the wire at y = 20 and joins it, while NOTE=far, at
    // 16, goes under *M3.
    EXPECT_EQ(model, dos_text(R"(

*M1 0
R1
1050 2020
P 0
A #=1
P 1
A WIRELABEL=CLK
S refdes=small
S DEVICE=a=b

*M1 1

1505 2505

*M1 2
R?
950 2020
P 0
A #=1
P 1
A WIRELABEL=MID
S DEVICE=RES


*M2 3 W
1000 2020
P 0 0
P 2 1
S 0 20 LABEL=MID

*M2 1 W
1100 2020
P 0 1
S 100 20 LABEL=CLK

*M2 2 B
900 2020
P 2 0
M 1

*M3
S 1800 2800 NOTE=first
S 1200 2036 NOTE=far

*M2 1 W
1200 2035
S 1200 2035 LABEL=NEAR

*M3
S 1900 2900 TITLE=Last

*M2 2 B
700 2020
M 1

*M2 0 W
1050 2400
)"));
}

TEST_F(VdxModel, PinsOfOneSymbolOnOnePointAreOneNetListedOnce) {
    // Pins 1 and 2 of TWIN both end at (0, 20), and the half turn of the second part, placed at
    // (0, 40), brings its own two to the same point. The pins 0 touch nothing and appear in no
    // net.
    const std::string model = model_of("*STWIN\n100 40\n;\n0,0,80,10,\n0,2,20,20,\n0,2,30,20;\n;\n;\n"
                                       "*C 0 0 0 TWIN\n;\n*C 0 40 2 TWIN\n;\n");
    EXPECT_EQ(model.substr(model.find("*M2")), dos_text("*M2 1 W\n1000 2020\nP 0 1\nP 0 2\nP 1 1\nP 1 2\n"));
}

TEST_F(VdxModel, ASheetWithMoreNetsThanNumbersGetsNoModel) {
    std::string records = "*SCOMB\n10 300\n;\n0,2,5,0";
    for (int pin = 1; pin < 300; ++pin)
        append_data(records, ",\n0,2,5,%d", pin);
    records += ";\n;\n;\n";
    // Two parts on each of 217 positions join 300 pairs of pins, which asks for 65,100 separate
    // nets.
    for (int component = 0; component < 2 * 217; ++component)
        append_data(records, "*C %d 0 0 COMB\n;\n", component / 2);
    save("top", saved_sheet(records));

    EXPECT_EQ(vdx({"top"}), 1);
    EXPECT_THAT(machine.output(), testing::HasSubstr("has too many nets"));
    EXPECT_THAT(machine.files(), testing::ElementsAre("SCAVO.SET", "sch/top.sch"));
    EXPECT_FALSE(has_model("top"));
}

/// Symbol index and pin index.
using Pin = std::pair<int, int>;

struct Net {
    std::set<Pin> pins;
    std::set<std::string> labels;
    /// The pins on the wires that belong to a bus.
    std::set<Pin> member_pins;
    bool is_bus = false;

    // Gives the multisets their order. All four fields take part, so nets are equal only if pins,
    // labels, members and kind agree.
    friend auto operator<=>(const Net&, const Net&) = default;
};

/// What a reader of the model makes of it.
std::multiset<Net> nets_in(const std::string& model) {
    std::map<int, Net> nets;
    std::set<std::pair<int, int>> memberships;
    // Skips the *M1 blocks, whose P and S lines have fewer fields.
    std::istringstream words(model.substr(model.find("*M2")));
    std::optional<int> current;
    int first = 0, second = 0;
    for (std::string word, text; words >> word;) {
        // A net can have several blocks, so its number selects one entry to which they all add.
        if (word == "*M2" && words >> current.emplace() >> text >> first >> second)
            nets[*current].is_bus = text == "B";
        else if (word == "*M3")
            current.reset();
        else if (word == "P" && words >> first >> second)
            EXPECT_TRUE(nets[current.value()].pins.emplace(first, second).second);
        else if (word == "M" && words >> first)
            memberships.emplace(current.value(), first);
        else if (word == "S" && words >> first >> second >> text && current)
            nets[*current].labels.insert(text);
    }
    // Waits for the end of the model, because a bus may name a wire whose pins come in a later
    // block.
    for (const auto& [bus, wire] : memberships)
        nets[bus].member_pins.insert(nets[wire].pins.begin(), nets[wire].pins.end());

    std::multiset<Net> result;
    // The numbers are dropped here, since KnownSheet does not know which ones vdx assigns.
    for (const auto& [number, net] : nets)
        result.insert(net);
    return result;
}

/// A sheet of cells 1000 apart, each with a figure of at most 300 by 300 whose nets are known. A part is placed with
/// one of its pins in a figure. Its other pins then fall between the cells, where they can only meet each other.
class KnownSheet {
public:
    // The figures draw from the generator in a fixed order, so a seed reproduces its sheet. One
    // extra draw changes everything that follows it.
    explicit KnownSheet(unsigned seed) : random_(seed) {
        for (int cell = 0; cell < 64; ++cell) {
            cell_ = {(cell % 8 - 4) * 1000, (cell / 8 - 4) * 1000};
            (this->*figures[pick(3)])();
        }
        // A loose pin alone makes no net, but two or more on exactly the same point do.
        for (const auto& [point, pins] : loose_pins_)
            if (pins.size() > 1)
                nets.insert({pins});
    }

    // Each pin runs from its given point to the edge of the 500 by 1500 box, so the third, at (40,
    // 1400), ends at (40, 1500). The ends in add_pin() must agree with this text.
    std::string records = "*SPART\n500 1500\n;\n0,2,50,100,\n0,0,450,600,\n0,1,40,1400,\n0,3,460,50;\n;\n;\n";
    std::multiset<Net> nets;

private:
    // A plain remainder gives the same sheets with every library, because the standard fixes the
    // output of mt19937 but not that of the distributions.
    int pick(int choices) { return static_cast<int>(random_() % static_cast<unsigned>(choices)); }
    // Rises by 1 to 300 per call, so a number never returns and separate figures cannot be joined
    // by it.
    int new_number() { return last_number_ += 1 + pick(300); }

    // Rotations 0 to 3 are quarter turns, and 4 to 7 mirror x after the turning. With 5, (0, 100)
    // turns to (-100, 0) and is mirrored to (100, 0).
    static Point turned(Point p, int rotation) {
        for (int quarter = 0; quarter < rotation % 4; ++quarter)
            p = {-p.y, p.x};
        return rotation < 4 ? p : Point{-p.x, p.y};
    }

    Pin add_pin(Point in_cell) {
        constexpr Point ends[] = {{0, 100}, {500, 600}, {40, 1500}, {460, 0}};
        const int rotation = pick(8), chosen = pick(4);
        // Works back from the chosen pin, so that its end lands exactly on in_cell whatever the
        // rotation.
        const Point position = cell_ + in_cell - turned(ends[chosen], rotation);
        append_data(records, "*C %d %d %d PART\n;\n", position.x, position.y, rotation);
        for (int pin = 0; pin < 4; ++pin)
            if (pin != chosen)
                loose_pins_[position + turned(ends[pin], rotation)].emplace(parts_, pin);
        // Counts up only after the loose pins have used the number. It equals the component's
        // index in the records as long as parts are added nowhere else.
        return {parts_++, chosen};
    }

    void add_trace(Point from, Point to, int number, bool bus = false) {
        from += cell_;
        to += cell_;
        append_data(records, "*LV 1 %d %d %d %d %d %d 3\n", from.x, from.y, to.x, to.y, number, int{bus});
    }

    std::string add_label(Point in_cell) {
        const std::string text = format_data("LABEL=N%d", new_number());
        append_data(records, "*A 0 0 %d %d 35 4 128 %s\n", cell_.x + in_cell.x, cell_.y + in_cell.y, text);
        return text;
    }

    void wires_of_all_kinds() {
        constexpr Point corners[] = {{0, 0}, {100, 0}, {100, 100}, {150, 150}, {200, 100}, {280, 130}};
        constexpr Point on_wires[] = {{50, 0}, {100, 50}, {125, 125}, {175, 125}, {240, 115}, {230, 180}};
        const int number = new_number();
        for (std::size_t corner = 1; corner < std::size(corners); ++corner)
            add_trace(corners[corner - 1], corners[corner], number);
        // The arc keeps 50 from (280, 180), so it joins the last corner at (280, 130) to the last
        // place at (230, 180).
        append_data(records, "*LA 1 %d %d 50 11520 5760 %d 0 8\n", cell_.x + 280, cell_.y + 180, number);

        Net net;
        // A pin may miss the wire by up to 10 in x and in y and still belongs to it.
        for (const Point place : on_wires)
            if (pick(2) == 0)
                net.pins.insert(add_pin(place + Point{pick(21) - 10, pick(21) - 10}));
        net.labels.insert(add_label(on_wires[pick(6)]));
        // Lies 16 from the nearest wire, one too far for a label, so the net must not contain it.
        add_label({50, 16});
        nets.insert(net);
    }

    void touching_pins() {
        Net net;
        for (int count = 2 + pick(3); count > 0; --count)
            net.pins.insert(add_pin({100, 100}));
        // Without a wire, pins join only on the same point, and one unit off keeps this one out.
        add_pin({101, 100});
        nets.insert(net);
    }

    void bus_with_members() {
        const int number = new_number();
        add_trace({50, 0}, {50, 120}, number, true);
        add_trace({50, 120}, {50, 300}, number, true);
        Net bus{.pins = {add_pin({50, 300})}, .labels = {add_label({50, 0})}, .is_bus = true};
        for (int y = 50; y <= 250; y += 50) {
            // A wire from x = 0 runs across the bus at x = 50 and is no member. One that starts at
            // 50 ends on the bus and is.
            const bool only_crosses = pick(3) == 0;
            add_trace({only_crosses ? 0 : 50, y}, {200, y}, new_number());
            const Pin pin = add_pin({200, y});
            nets.insert({{pin}});
            if (!only_crosses)
                bus.member_pins.insert(pin);
        }
        nets.insert(bus);
    }

    // The constructor draws an index below 3, so a further figure is used only if that bound grows
    // with the table.
    static constexpr void (KnownSheet::* figures[])() = {&KnownSheet::wires_of_all_kinds, &KnownSheet::touching_pins,
                                                         &KnownSheet::bus_with_members};

    std::mt19937 random_;
    Point cell_;
    int parts_ = 0;
    int last_number_ = 0;
    std::map<Point, std::set<Pin>> loose_pins_;
};

TEST_F(VdxModel, HoldsExactlyTheNetsThatWereDrawn) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const KnownSheet sheet(seed);
        // Each figure inserts at least one net, so 64 cells give 64 or more.
        ASSERT_GE(sheet.nets.size(), 64U);
        EXPECT_TRUE(nets_in(model_of(sheet.records)) == sheet.nets) << "seed " << seed;
    }
}

} // namespace
} // namespace quastell::vdx

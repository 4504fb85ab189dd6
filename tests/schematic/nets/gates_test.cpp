/*
 * Checks how a component's own attributes stand in for those of its symbol, and how the gate
 * letter at the end of a reference is read, set and renumbered. Each case loads a fresh symbol
 * with its components through place, calls one editing function and compares the component's own
 * values. The symbol is shared by its components, so edits have to land in own attributes.
 */
#include "schematic/drawing.h"
#include "schematic/edit/components/gates.h"
#include "schematic/edit/components/own_attributes.h"

namespace quastell::schematic {
namespace {

using testing::ElementsAre;

// Builds components from attribute records, so that each case states just what the symbol and the
// component carry.
class Components : public Drawing {
protected:
    // The reference point matters because an own attribute overrides an inherited one of the same
    // name and reference. Pin numbers share the name "#", so tests tell them apart by reference_x.
    static std::string attribute(std::string_view text, int reference_x = 0) {
        return format_data("20 20 %d 0 10 4 128 %s\n", reference_x, text);
    }

    /// Places a symbol with these attributes `count` times, and gives the first component.
    sch_comp& place(const std::string& of_symbol, const std::string& own = "", int count = 1) {
        std::string records = "*SGATE\n200 100\n0,0,200,0;\n;\n;\n" + of_symbol + ";\n";
        while (count-- > 0)
            records += "*C 0 0 0 GATE\n" + own + ";\n";
        load(records);
        // The count must be at least 1 for there to be a first component. The next call loads a
        // new drawing, so use the result before then.
        return *sheet.components.begin();
    }

    static std::vector<std::string> own_values(const sch_comp& component) {
        std::vector<std::string> values;
        for (const sch_attr& own : component.attributes)
            values.emplace_back(own.value());
        return values;
    }

    const std::string quad = attribute("REFDES=U?") + attribute("PARTS=4");
};

// Changing one inherited pin number gives the component its own copies of the others too: "2" is
// copied unchanged, "3" is not, since "own" already overrides it, and A=b stays inherited.
TEST_F(Components, ChangingAnInheritedAttributeLeavesTheSymbolAlone) {
    sch_comp& component = place(attribute("#=1", 1) + attribute("#=2", 2) + attribute("#=3", 3) + attribute("A=b"),
                                attribute("#=own", 3));
    const sch_attr& first_pin = *component.symbol->attributes().begin();
    sch_attr changed = first_pin;
    changed.attr_set_text("#", "9");
    // This lies beyond the 200 by 100 symbol and is what sets the outside flag checked below.
    changed.position = {500, 0};

    comp_set_attr(sheet, component, first_pin, changed);
    EXPECT_THAT(own_values(component), ElementsAre("own", "9", "2"));
    EXPECT_EQ(first_pin.value(), "1");
    EXPECT_FALSE(comp_owns_attr(component, first_pin));

    const sch_attr& own = comp_own_attr(component, first_pin);
    EXPECT_TRUE(comp_owns_attr(component, own) && own.outside);
    // Restoring the symbol's values edits the own attribute in place; it is not removed, so the
    // reference to it stays usable.
    comp_set_attr(sheet, component, own, first_pin);
    EXPECT_THAT(own_values(component), ElementsAre("own", "1", "2"));
    EXPECT_FALSE(own.outside);
    EXPECT_EQ(host.changes, "()()");
}

// The gate is the letter's distance from GATE1, or from A without one, plus 1: D with GATE1=C
// gives 2. An own GATE1 takes precedence over the symbol's. Without a letter, an own reference or
// PARTS the result is 0.
TEST_F(Components, TheGateIsReadFromTheOwnReference) {
    const struct {
        std::string of_symbol, own;
        int gate;
    } cases[] = {
        {quad, attribute("REFDES=U12C"), 3},
        {quad + attribute("GATE1=C"), attribute("REFDES=U12D"), 2},
        {quad + attribute("GATE1=C"), attribute("REFDES=U12D") + attribute("GATE1=D"), 1},
        {quad + attribute("GATE1=C"), attribute("REFDES=U12"), 0},
        {attribute("REFDES=U1B") + attribute("PARTS=4"), "", 0},
        {attribute("REFDES=U?"), attribute("REFDES=U12C"), 0},
    };
    for (const auto& [of_symbol, own, gate] : cases)
        EXPECT_EQ(comp_gate(place(of_symbol, own)), gate) << of_symbol << own;
}

// Gate 2 is B, or F when GATE1 is E. An own reference loses its letter instead, and a symbol with
// pin numbers gets an own reference without a letter and the result false.
TEST_F(Components, SettingAGateLettersOnlyAnInheritedReference) {
    const struct {
        std::string of_symbol, own, reference;
        bool result;
    } cases[] = {
        {quad, "", "U?B", true},
        {quad + attribute("GATE1=E"), "", "U?F", true},
        {quad, attribute("REFDES=U1A"), "U1", true},
        {quad + attribute("#=1"), "", "U?", false},
    };
    for (const auto& [of_symbol, own, reference, result] : cases) {
        sch_comp& component = place(of_symbol, own);
        EXPECT_EQ(comp_set_gate(component, 2), result);
        EXPECT_THAT(own_values(component), ElementsAre(reference));
    }
    // Without a reference there is nothing to letter.
    EXPECT_FALSE(comp_set_gate(place(attribute("PARTS=4")), 2));
}

// The symbol's U? replaces the own U7C, and the letter follows the number placed, wrapping at
// PARTS: with four gates, three components give D and four give A again. GATE1=E shifts two to G,
// and without PARTS no letter is added.
TEST_F(Components, RenumberingGoesRoundTheGatesOfThePackage) {
    const struct {
        std::string of_symbol;
        int placed;
        std::string reference;
    } cases[] = {
        {quad, 1, "U?B"},
        {quad, 3, "U?D"},
        {quad, 4, "U?A"},
        {quad + attribute("GATE1=E"), 2, "U?G"},
        {attribute("REFDES=U?") + attribute("GATE1=E"), 2, "U?"},
    };
    for (const auto& [of_symbol, placed, reference] : cases) {
        sch_comp& component = place(of_symbol, attribute("REFDES=U7C"), placed);
        comp_renumber_gate(sheet, component);
        EXPECT_THAT(own_values(component), ElementsAre(reference));
    }
}

} // namespace
} // namespace quastell::schematic
